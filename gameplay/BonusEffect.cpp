/*
 * Shows a bonus value as a label that rises, fades and then deactivates its own object.
 * ShowBonusEffect activates the object, places the label, sets text and colour, and hands over to
 * the IEShow coroutine, which moves it frame by frame. The id in showing_ links the two: it is
 * nonzero while an animation is pending, so a new bonus can stop the old one first.
 */
#include "gameplay/BonusEffect.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

namespace {
// Out-back easing (overshoots a little, then settles), the usual 1.70158 overshoot.
float OutBack(float t) {
  constexpr float s = 1.70158f;
  // At t = 0 this gives 0 and at t = 1 exactly 1; at t = 0.5 it is already about 1.09, so a rise
  // from 0 to 1.5 passes through about 1.63 before settling.
  float u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}
}  // namespace

void BonusEffect::Start() {
  if (!bulletModel3D) return;
  bulletOriginScale = bulletModel3D->transform().localScale();
  if (auto* pools = Zelk::PoolManager::Instance()) pools->RegisterPool(bulletModel3D.get(), BulletPoolSize);
}

void BonusEffect::ShowBonusEffect(float value, const std::function<void()>&, float z) {
  gameObject().SetActive(true);
  // Without this, two routines would move and fade the same label, and the older one would switch
  // it off early.
  if (showing_) StopCoroutine(showing_);
  showing_ = 0;
  platform::Transform& t = transform();
  if (z != 0) t.SetPosition(glm::vec3(0, 1, 0));
  else t.SetLocalPosition(glm::vec3(0));
  if (bonusText) {
    bonusText->text = value > 0 ? fmt::format("+{0}", value) : fmt::format("{0}", value);
    bonusText->color = value > 0 ? colorIncrease : colorDecrease;
  }
  // Comes after the text colour is set, and also restores the name and icon, which an earlier run
  // may have left transparent.
  SetAlpha(1);
  showing_ = StartCoroutine(IEShow());
}

platform::Routine BonusEffect::IEShow() {
  platform::Transform& t = transform();
  const glm::vec3 from = t.localPosition();
  float elapsed = 0;
  while (elapsed < RiseTime) {
    co_await platform::NextFrame();
    elapsed += platform::Time::deltaTime();
    float k = std::min(elapsed / RiseTime, 1.0f);
    // The position is read again each frame and only y is replaced, so sideways changes made
    // meanwhile survive.
    glm::vec3 p = t.localPosition();
    p.y = from.y + (RiseHeight - from.y) * OutBack(k);
    t.SetLocalPosition(p);
    // At 0.6 s, half of the fade has passed and alpha is 0.5; from 0.7 s on, the min holds it at
    // 0.
    if (elapsed > FadeDelay) SetAlpha(1 - std::min((elapsed - FadeDelay) / FadeTime, 1.0f));
  }
  // Cleared so that the next ShowBonusEffect does not try to stop a routine that has ended.
  showing_ = 0;
  gameObject().SetActive(false);
}

void BonusEffect::SetAlpha(float alpha) {
  if (bonusText) bonusText->color = bonusText->color.WithAlpha(alpha);
  if (nameText) nameText->color = nameText->color.WithAlpha(alpha);
  if (icon) icon->color = icon->color.WithAlpha(alpha);
}

// Covers each handle the component holds; a new handle field needs its own line here.
void BonusEffect::RemapReferences(const platform::CloneMap& map) {
  bonusText = map.Remap(bonusText);
  nameText = map.Remap(nameText);
  icon = map.Remap(icon);
  bulletModel3D = map.Remap(bulletModel3D);
}

}  // namespace Brinehold::Skyvolt
