#include "services/SafeArea.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Brinehold::Skyvolt {

namespace {
SafeArea::BannerSource& Source() {
  static SafeArea::BannerSource source;
  return source;
}

float ScaleOf(const platform::RectTransform& rect) {
  const platform::Canvas* canvas = rect.rootCanvas();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  return scale > 0 && std::isfinite(scale) ? scale : 1.0f;
}

bool Same(const platform::Rect& a, const platform::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void SafeArea::SetBannerSource(BannerSource source) { Source() = std::move(source); }
void SafeArea::ClearBannerSource() { Source() = {}; }

void SafeArea::Start() {
  recTransform = GetComponent<platform::RectTransform>();
  const BannerSource& source = Source();
  if (source.subscribe) {
    platform::Handle<SafeArea> self(this);
    ticket_ = source.subscribe([self] {
      if (self) self->OnBannerHeightChanged();
    });
  }
  Fit();
}

void SafeArea::Update() {
  platform::RectTransform* rect = recTransform.get();
  if (!rect) return;
  if (platform::Screen::width() != width_ || platform::Screen::height() != height_ ||
      !Same(platform::Screen::safeArea(), safe_) || ScaleOf(*rect) != scale_)
    Fit();
}

void SafeArea::OnDestroy() {
  const BannerSource& source = Source();
  if (ticket_ >= 0 && source.unsubscribe) source.unsubscribe(ticket_);
  ticket_ = -1;
}

void SafeArea::Fit() {
  platform::RectTransform* rect = recTransform.get();
  if (!rect) return;
  width_ = platform::Screen::width();
  height_ = platform::Screen::height();
  safe_ = platform::Screen::safeArea();
  scale_ = ScaleOf(*rect);
  if (width_ > 0 && height_ > 0) {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    rect->anchorMin = {std::clamp(safe_.x / w, 0.0f, 1.0f), std::clamp(safe_.y / h, 0.0f, 1.0f)};
    rect->anchorMax = {std::clamp((safe_.x + safe_.width) / w, rect->anchorMin.value().x, 1.0f),
                       std::clamp((safe_.y + safe_.height) / h, rect->anchorMin.value().y, 1.0f)};
  }
  rect->pivot = {0, 1};
  rect->anchoredPosition = {0, 0};
  // Canvas units per pixel of the canvas this content is drawn on: the banner's pixels become the
  // units it covers, whichever edge the canvas scales by.
  heightRatio = 1.0f / scale_;
  OnBannerHeightChanged();
}

void SafeArea::OnBannerHeightChanged() {
  platform::RectTransform* rect = recTransform.get();
  if (!rect) return;
  const BannerSource& source = Source();
  const float banner = source.height ? source.height() : 0.0f;
  // The strip lies on the screen's bottom edge: only what rises above the safe area's bottom
  // (a gesture bar is already kept clear) covers the content.
  float lift = std::max(banner - std::max(safe_.y, 0.0f), 0.0f) * heightRatio;
  if (!std::isfinite(lift)) lift = 0;
  // The height offset only, the width offset kept; with the pivot at the top the bottom edge moves.
  rect->sizeDelta = {rect->sizeDelta.x, -lift};
}

}  // namespace Brinehold::Skyvolt
