/*
 * Places a display plane at the gate on start and ends the run at the first collector contact. The
 * two halves are independent: if the anchor, game data or model is absent, InitModel gives up
 * early and the gate still works. Interaction being enabled is the one-shot state, and nothing
 * here turns it back on.
 */
#include "gameplay/EndTrigger.h"

#include <vector>

#include "core/EventDispatcher.h"
#include "core/Logs.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/PlaneCtrl.h"
#include "gameplay/interactables/ICollector.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Templates.h"

namespace Brinehold::Skyvolt {

void EndTrigger::Start() { InitModel(); }

void EndTrigger::InitModel() {
  if (!anchor) return;
  platform::Transform& at = anchor->transform();
  // Destroyed objects remain children until the end of the frame, so the indices do not shift
  // during the loop.
  for (size_t i = 0; i < at.childCount(); ++i) platform::Object::Destroy(&at.GetChild(i)->gameObject());
  const GameData* data = GameData::Ins();
  if (!data) return;
  const PlaneInfo plane = data->GetPlane(kDisplayPlaneLevel);
  if (plane.model3D.empty()) return;
  platform::GameObject* model = platform::Templates::Load(plane.model3D);
  if (!model) {
    Zelk::Logs::LogError("[EndTrigger] Plane model " + plane.model3D + " not found");
    return;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*model, &at);
  if (!copy) return;
  // Overrides the position and rotation saved in the template, so the copy sits exactly on the
  // anchor.
  copy->transform().SetLocalPosition(glm::vec3(0));
  copy->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (PlaneCtrl* plane = copy->GetComponent<PlaneCtrl>()) {
    plane->ApplyEndGamePos();
    plane->DisableBox();
  }
  // The display plane must never touch the real one: every box of the copy goes off.
  std::vector<platform::Collider*> boxes;
  copy->GetComponentsInChildren(boxes, true);
  for (platform::Collider* box : boxes) box->SetEnabled(false);
}

void EndTrigger::OnInteract(IInteractable* other) {
  // The cast yields null for anything that is not a collector, and for a null argument.
  auto* collector = dynamic_cast<ICollector*>(other);
  // Two collectors can reach it in the same physics step; only the first one ends the run.
  if (!collector || !IsInteractEnable()) return;
  // Switched off before the calls below, so a contact arriving while they run is refused.
  DisableInteract();
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnInitRewardModelUI{});
  collector->EndGame(true);
}

void EndTrigger::RemapReferences(const platform::CloneMap& map) {
  AInteractable::RemapReferences(map);
  anchor = map.Remap(anchor);
}

}  // namespace Brinehold::Skyvolt
