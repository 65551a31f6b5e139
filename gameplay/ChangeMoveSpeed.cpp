#include "gameplay/ChangeMoveSpeed.h"

#include <cmath>

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/MachineCollector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"

namespace Brinehold::Skyvolt {

void ChangeMoveSpeed::Start() {
  if (mesh) mesh->material().mainTextureOffset = glm::vec2(0);
}

void ChangeMoveSpeed::Update() {
  if (!mesh) return;
  // An endless incremental loop: the offset keeps falling, 5 every 2.5 s, linearly.
  scrolled_ += platform::Time::deltaTime();
  mesh->material().mainTextureOffset = glm::vec2(0, -ScrollDistance * scrolled_ / ScrollTime);
}

void ChangeMoveSpeed::OnCollected(ICollector* taker) {
  if (isTriggered) return;
  isTriggered = true;
  if (Speed == 0) return;
  auto* events = Zelk::EventDispatcher::Instance();
  if (Speed > 0) {
    events->Dispatch(EventDefine::OnSpeedChanged(Speed));
    Invoke("RemoveSpeedImpact", affectTime, [this] { RemoveSpeedImpact(); });
    return;
  }
  collector = dynamic_cast<platform::Component*>(taker);
  // The group's own box tells when it leaves the zone (the plane's box belongs to the model).
  if (auto* planes = dynamic_cast<MachineCollector*>(taker)) planes->EnableInteract();
  events->Dispatch(EventDefine::OnSpeedChanged(Speed));
}

void ChangeMoveSpeed::OnTriggerExit(platform::Collider& other) {
  platform::Component* inside = collector.get();
  if (!inside) return;
  auto* leaving = other.gameObject().GetComponent<ICollector>();
  if (!leaving || dynamic_cast<platform::Component*>(leaving) != inside) return;
  if (auto* planes = dynamic_cast<MachineCollector*>(leaving)) planes->DisableInteract();
  collector = nullptr;  // the zone has fired once: leaving again undoes nothing more
  RemoveSpeedImpact();
}

void ChangeMoveSpeed::RemoveSpeedImpact() {
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnSpeedChanged(-Speed));
}

void ChangeMoveSpeed::RemapReferences(const platform::CloneMap& map) {
  mesh = map.Remap(mesh);
  collector = map.Remap(collector);
}

}  // namespace Brinehold::Skyvolt
