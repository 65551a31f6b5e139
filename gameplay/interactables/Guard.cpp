/*
 * Keeps the hit, death and collision rules as static functions over any ADefender, so the gun
 * guards can use them without deriving from Guard. A hit goes through TakeOneHit, whose fatal case
 * calls the virtual OnDead, and that leads back into Die. Collisions take a separate path and cost
 * the guard no health.
 */
#include "gameplay/interactables/Guard.h"

#include "gameplay/SFX.h"
#include "gameplay/interactables/ICollector.h"

namespace Brinehold::Skyvolt {

void Guard::TakeOneHit(ADefender& guard) {
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayGuardImpactSound();
    sfx->Vibrate(false);
  }
  guard.health -= 1;
  // Health never reads below 0: a hit on a broken one leaves it at 0.
  if (guard.health <= 0) {
    guard.health = 0;
    if (!guard.Dead) {
      // Set before OnDead and DropCash, so a later hit during the removal delay cannot drop the
      // cash again.
      guard.Dead = true;
      guard.OnDead();
      guard.DropCash();
    }
  }
  guard.UpdateVisual();
  guard.PunchTakeHit();
}

void Guard::Die(ADefender& guard, platform::GameObject* body, platform::GameObject* blast) {
  guard.DisableInteract();
  if (body) body->SetActive(false);
  if (blast) blast->SetActive(true);
  guard.InvokeRemoveSelf(RemoveDelay);
}

void Guard::Collide(IInteractable* other, bool& collision) {
  auto* collector = dynamic_cast<ICollector*>(other);
  if (!collector || collision) return;
  collision = true;
  collector->CollectYear(-1);
  collector->BeDefense();
  if (SFX* sfx = SFX::Instance()) sfx->PlayObstacleImpactSound();
}

void Guard::TakeHit(float) { TakeOneHit(*this); }

void Guard::OnDead() { Die(*this, mainObj.get(), blastEff.get()); }

void Guard::OnInteract(IInteractable* other) { Collide(other, collision); }

void Guard::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  mainObj = map.Remap(mainObj);
  blastEff = map.Remap(blastEff);
}

}  // namespace Brinehold::Skyvolt
