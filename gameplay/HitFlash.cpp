/*
 * Flash records each renderer's colour in parts_, tints it and schedules the way back. Restore
 * undoes the tint, whether the timer or OnDisable calls it. Two flags keep flash and rest apart.
 */
#include "gameplay/HitFlash.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace Brinehold::Skyvolt {

void HitFlash::Flash() {
  // A second pass while tinted would record the tint as the original colour.
  if (duration <= 0 || flashing_ || resting_) return;
  // The parts are looked up at each flash: models change (a new plane, a broken stage).
  parts_.clear();
  std::vector<platform::MeshRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, false);
  const float k = std::clamp(strength, 0.0f, 1.0f);
  for (platform::MeshRenderer* r : renderers) {
    platform::Color& c = r->material().color;
    parts_.push_back({r, c});
    c = platform::Color::Lerp(c, flashColor, k).WithAlpha(c.a);
  }
  flashing_ = true;
  Invoke("EndFlash", duration, [this] {
    Restore();
    if (rest <= 0) return;
    resting_ = true;
    Invoke("EndRest", rest, [this] { resting_ = false; });
  });
}

void HitFlash::OnDisable() {
  // Restore cancels the pending EndFlash, so no rest begins after disabling.
  if (flashing_) Restore();
  CancelInvoke("EndRest");
  resting_ = false;
}

void HitFlash::Restore() {
  CancelInvoke("EndFlash");
  flashing_ = false;
  for (const Part& p : parts_)
    if (platform::MeshRenderer* r = p.renderer.get()) r->material().color = p.color;
  parts_.clear();
}

}  // namespace Brinehold::Skyvolt
