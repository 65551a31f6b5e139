/*
 * Sends each shot through CoverObject's wear rule before the base class applies it, then replays
 * the swell. Contacts leave interaction switched on, so the knock-back repeats until OnDead turns
 * it off.
 */
#include "gameplay/interactables/PunchingBag.h"

#include "gameplay/interactables/CoverObject.h"
#include "gameplay/interactables/ICollector.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void PunchingBag::TakeHit(float dmg) {
  ADefender::TakeHit(CoverObject::WearDown(health, dmg));
  RunTakeHitAnim();
}

void PunchingBag::RunTakeHitAnim() {
  platform::Transform& t = transform();
  // The previous hit's tween must end first; otherwise it would go on writing the scale over the
  // new one.
  platform::DOKill(t);
  t.SetLocalScale(glm::vec3(1.2f));
  platform::DOPunchScale(t, glm::vec3(0.12f), 0.2f, 1, 1.0f);
}

void PunchingBag::OnDead() {
  DisableInteract();
  if (mainObj) mainObj->SetActive(false);
  if (blastEff) blastEff->SetActive(true);
  InvokeRemoveSelf(2.0f);
}

void PunchingBag::OnInteract(IInteractable* other) {
  if (auto* collector = dynamic_cast<ICollector*>(other)) collector->BeDefense();
}

void PunchingBag::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  mainObj = map.Remap(mainObj);
  blastEff = map.Remap(blastEff);
}

}  // namespace Brinehold::Skyvolt
