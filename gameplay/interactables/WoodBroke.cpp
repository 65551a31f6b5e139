/*
 * Turns shots into single points of damage and lets the planks follow the health that is left.
 * Start fixes the two thresholds; TakeHit lowers the health, calls OnDead at zero, and then
 * updates the bar and runs HitAnim, so both see the final value.
 */
#include "gameplay/interactables/WoodBroke.h"

#include "gameplay/SFX.h"
#include "gameplay/interactables/TableGroupWood.h"
#include "platform/physics/Rigidbody.h"

namespace Brinehold::Skyvolt {

WoodBroke::HealthBarView* WoodBroke::Bar() const { return dynamic_cast<HealthBarView*>(healthBar.get()); }

void WoodBroke::Start() {
  ADefender::Start();
  if (HealthBarView* bar = Bar()) bar->Init(health, {});
  // A start health of 9 gives thresholds of 6 and 3.
  step1 = health * 2 / 3;
  step2 = health / 3;
}

void WoodBroke::TakeHit(float) {
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayBulletImpactSound();
    sfx->Vibrate(false);
  }
  const float h = health;
  // From 5 a hit leaves 4, and from 2 it leaves 1, but from 1.5 it takes everything, so no
  // remainder below 1 survives.
  health -= h - 1 < 1 ? h : 1;
  if (health <= 0 && !Dead) {
    health = 0;
    Dead = true;
    OnDead();
  }
  if (HealthBarView* bar = Bar()) bar->UpdateHealthBarProgress(health, 0, {});
  HitAnim();
}

void WoodBroke::HitAnim() {
  // The stages add up: at or below step2 the top planks are pushed again together with the middle
  // ones.
  if (health <= step1) Fling(childWoodsTop, TopForce);
  if (health <= step2) Fling(childWoodsMid, MidForce);
  if (health <= 0) Fling(childWoodsBot, BotForce);
}

void WoodBroke::Fling(const std::vector<platform::Handle<platform::GameObject>>& planks, float force) {
  const glm::vec3 centre = expPos ? expPos->transform().position() : transform().position();
  for (const auto& plank : planks) {
    if (!plank) continue;
    platform::Rigidbody* body = plank->GetComponent<platform::Rigidbody>();
    // A plank without a body gets one here, and later hits find and reuse it.
    if (!body) body = &plank->AddComponent<platform::Rigidbody>();
    body->isKinematic = false;
    body->useGravity = true;
    body->AddExplosionForce(force, centre, radius);
  }
}

void WoodBroke::OnDead() {
  if (TableGroupWood* group = tableGroup.get()) group->SetBox();
  DisableInteract();
  InvokeRemoveSelf(2.0f);
}

void WoodBroke::RemapReferences(const platform::CloneMap& map) {
  ADefender::RemapReferences(map);
  tableGroup = map.Remap(tableGroup);
  healthBar = map.Remap(healthBar);
  for (auto* list : {&childWoodsTop, &childWoodsMid, &childWoodsBot})
    for (auto& plank : *list) plank = map.Remap(plank);
  expPos = map.Remap(expPos);
}

}  // namespace Brinehold::Skyvolt
