#include "gameplay/interactables/ACollector.h"

#include "gameplay/LevelStats.h"
#include "gameplay/interactables/ICollectable.h"
#include "persistence/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace Brinehold::Skyvolt {

namespace {
uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return b > UINT64_MAX - a ? UINT64_MAX : a + b; }
}  // namespace

void ACollector::CollectCash(uint64_t value) {
  // A full balance stays full rather than wrapping round to nothing.
  Zelk::UserData::SetCash(SaturatingAdd(Zelk::UserData::CurrentCash(), value), true);
  if (LevelStats* stats = LevelStats::Instance())
    stats->EndGameInfo.CashCollected = SaturatingAdd(stats->EndGameInfo.CashCollected, value);
}

void ACollector::OnTriggerEnter(platform::Collider& other) { InteractWith(&other); }

void ACollector::InteractWith(platform::Collider* other) {
  if (!other) return;
  auto* interactable = other->gameObject().GetComponent<IInteractable>();
  if (!interactable) return;
  interactable->OnInteract(this);
  // Destroys wait for the end of the frame, so the component is still there after OnInteract.
  if (auto* collectable = dynamic_cast<ICollectable*>(interactable)) collectable->OnCollected(this);
}

}  // namespace Brinehold::Skyvolt
