#include "gameplay/interactables/Cash.h"

#include "core/EventDispatcher.h"
#include "gameplay/RunIncome.h"
#include "gameplay/interactables/ICollector.h"

namespace Brinehold::Skyvolt {

void Cash::OnCollected(ICollector* collector) {
  // A second contact on the same step (plane and drone group) must not pay twice.
  if (!IsInteractEnable()) return;
  // The player's income is applied here and nowhere else: the collector adds what it is handed.
  const uint64_t paid = RunIncome::Pay(value);
  collector->CollectCash(paid);
  DisableInteract();
  Zelk::EventDispatcher::Instance()->Dispatch(Collected(transform().position(), paid));
  RunAnim();
}

void Cash::RunAnim() {
  if (cashObj) cashObj->SetActive(false);
  if (blastEff) blastEff->SetActive(true);
  InvokeRemoveSelf(2.0f);
}

void Cash::RemapReferences(const platform::CloneMap& map) {
  ACollectable::RemapReferences(map);
  cashObj = map.Remap(cashObj);
  blastEff = map.Remap(blastEff);
}

}  // namespace Brinehold::Skyvolt
