/*
 * Turns each health value into bar lengths along x. Show compares it with the value before, then
 * snaps both bars or lets a tween move the pale one. Parts whose handle gives null are skipped.
 */
#include "gameplay/HealthGauge.h"

#include <algorithm>

#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

namespace {
void SetLength(platform::GameObject* bar, float share) {
  if (!bar) return;
  glm::vec3 s = bar->transform().localScale();
  bar->transform().SetLocalScale(glm::vec3(share, s.y, s.z));
}
}  // namespace

void HealthGauge::Show(float health) {
  const float h = std::max(health, 0.0f);
  // last_ starts at -1, so the first call is no drop; an unchanged value is none either, and ends
  // a running slide.
  const bool dropped = last_ >= 0 && h < last_;
  full_ = std::max(full_, h);
  // With a peak of 10, health 4 gives 0.4.
  share_ = full_ > 0 ? std::clamp(h / full_, 0.0f, 1.0f) : 0.0f;
  last_ = h;
  SetLength(fill.get(), share_);
  if (!dropped) {
    if (platform::GameObject* l = lost.get()) {
      platform::DOKill(l->transform());
      SetLength(l, share_);
    }
    return;
  }
  if (platform::GameObject* l = lost.get()) {
    // A new loss while the pale part slides: it slides on from where it is, after a new wait.
    platform::DOKill(l->transform());
    platform::DOScaleX(l->transform(), share_, lostTime).SetDelay(lostDelay);
  }
  if (platform::GameObject* n = number.get()) {
    platform::DOKill(n->transform());
    // A punch cut short would otherwise leave its scale behind.
    n->transform().SetLocalScale(glm::vec3(1));
    platform::DOPunchScale(n->transform(), glm::vec3(0.35f), 0.2f, 1, 1);
  }
}

void HealthGauge::RemapReferences(const platform::CloneMap& map) {
  fill = map.Remap(fill);
  lost = map.Remap(lost);
  number = map.Remap(number);
}

}  // namespace Brinehold::Skyvolt
