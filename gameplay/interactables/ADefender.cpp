/*
 * Keeps a health number in step with its displays and turns the first drop to zero into a single
 * death. TakeHit wraps sound and punch around ApplyDamage, which holds the damage rule and does
 * the redraw. Start records the scale that later punches are based on.
 */
#include "gameplay/interactables/ADefender.h"

#include <cmath>
#include <limits>
#include <string>

#include "gameplay/HealthGauge.h"
#include "gameplay/HitFlash.h"
#include "gameplay/SFX.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/FoldAway.h"
#include "platform/engine/Engine.h"

namespace Brinehold::Skyvolt {

void ADefender::Start() {
  originScale = transform().localScale();
  UpdateVisual();
}

long long ADefender::WholePart(float value) {
  if (std::isnan(value)) return 0;
  // 2^63 is exactly a float; everything below it converts without overflow.
  constexpr float kTop = 9223372036854775808.0f;
  // 2^63 itself is one more than the largest long long, hence >= and not >. The lower bound -2^63
  // is exactly the smallest one, so the next test loses nothing.
  if (value >= kTop) return std::numeric_limits<long long>::max();
  if (value <= -kTop) return std::numeric_limits<long long>::min();
  return static_cast<long long>(std::trunc(value));
}

void ADefender::UpdateVisual() {
  if (healthText) healthText->text = std::to_string(WholePart(health));
  if (auto* gauge = GetComponent<HealthGauge>()) gauge->Show(health);
}

void ADefender::SetHealth(float h) {
  health = h;
  UpdateVisual();
}

void ADefender::SetCashBonus(uint64_t value) { cashBonus = value; }

void ADefender::TakeHit(float dmg) {
  if (SFX* sfx = SFX::Instance()) {
    sfx->PlayBulletImpactSound();
    sfx->Vibrate(false);
  }
  ApplyDamage(dmg);
  PunchTakeHit();
}

void ADefender::ApplyDamage(float dmg) {
  health -= dmg;
  // Health never reads below 0: a hit on a dead defender leaves it at 0 (only the punch shows).
  if (health <= 0) {
    health = 0;
    if (!Dead) {
      // Set before OnDead runs, so damage dealt from inside an OnDead override cannot start a
      // second death. The flag is needed because a clamped health of 0 passes the outer test
      // again: 5 hit by 8 is stored as 0, and the next hit lands here too.
      Dead = true;
      OnDead();
      DropCash();
    }
  }
  UpdateVisual();
}

void ADefender::PunchTakeHit() {
  FoldAway::Punch(transform(), originScale);
  if (auto* flash = GetComponent<HitFlash>()) flash->Flash();
}

void ADefender::DropCash() {
  if (cashBonus == 0 || !cashModel) return;
  const glm::vec3 spot = transform().position();
  platform::GameObject* copy =
      platform::Object::Instantiate(*cashModel, spot + glm::vec3(0, 2, 0), glm::quat(1, 0, 0, 0), nullptr);
  if (!copy) return;
  if (Cash* cash = copy->GetComponent<Cash>()) cash->SetValue(cashBonus);
  FoldAway::DropTo(copy->transform(), spot);
}

void ADefender::RemapReferences(const platform::CloneMap& map) {
  AInteractable::RemapReferences(map);
  healthText = map.Remap(healthText);
}

}  // namespace Brinehold::Skyvolt
