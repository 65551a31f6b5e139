#include "gameplay/HitFlash.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace Brinehold::Skyvolt {

void HitFlash::Flash() {
  if (duration <= 0) return;
  if (!flashing_) {
    // The parts are looked up at each first flash: models change (a new plane, a broken stage).
    parts_.clear();
    std::vector<platform::MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, false);
    const float k = std::clamp(strength, 0.0f, 1.0f);
    for (platform::MeshRenderer* r : renderers) {
      platform::Color& c = r->material().color;
      parts_.push_back({r, c});
      c = platform::Color::Lerp(c, flashColor, k).WithAlpha(c.a);
    }
  }
  flashing_ = true;
  CancelInvoke("EndFlash");
  Invoke("EndFlash", duration, [this] { Restore(); });
}

void HitFlash::OnDisable() {
  if (flashing_) Restore();
}

void HitFlash::Restore() {
  CancelInvoke("EndFlash");
  flashing_ = false;
  for (const Part& p : parts_)
    if (platform::MeshRenderer* r = p.renderer.get()) r->material().color = p.color;
  parts_.clear();
}

}  // namespace Brinehold::Skyvolt
