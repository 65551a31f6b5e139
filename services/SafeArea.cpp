#include "services/SafeArea.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Brinehold::Skyvolt {

namespace {
SafeArea::BannerSource& Source() {
  static SafeArea::BannerSource source;
  return source;
}
}  // namespace

void SafeArea::SetBannerSource(BannerSource source) { Source() = std::move(source); }
void SafeArea::ClearBannerSource() { Source() = {}; }

void SafeArea::Start() {
  recTransform = GetComponent<platform::RectTransform>();
  platform::RectTransform* rect = recTransform.get();
  if (!rect) return;
  platform::Rect safe = platform::Screen::safeArea();
  float width = static_cast<float>(platform::Screen::width());
  float height = static_cast<float>(platform::Screen::height());
  if (width > 0 && height > 0) rect->anchorMax = {(safe.x + safe.width) / width, (safe.y + safe.height) / height};
  rect->pivot = {0, 1};
  platform::Canvas* canvas = rect->rootCanvas();
  float reference = canvas ? canvas->referenceResolution.y : 1920.0f;
  if (safe.height > 0) heightRatio = reference / safe.height;
  const BannerSource& source = Source();
  if (source.subscribe) {
    platform::Handle<SafeArea> self(this);
    ticket_ = source.subscribe([self] {
      if (self) self->OnBannerHeightChanged();
    });
  }
  OnBannerHeightChanged();
}

void SafeArea::OnDestroy() {
  const BannerSource& source = Source();
  if (ticket_ >= 0 && source.unsubscribe) source.unsubscribe(ticket_);
  ticket_ = -1;
}

void SafeArea::OnBannerHeightChanged() {
  platform::RectTransform* rect = recTransform.get();
  if (!rect) return;
  const BannerSource& source = Source();
  float banner = source.height ? source.height() : 0.0f;
  float lift = banner * heightRatio;
  if (std::isnan(lift)) lift = 0;
  // The height offset only, the width offset kept; with the pivot at the top the bottom edge moves.
  rect->sizeDelta.y = -lift;
}

}  // namespace Brinehold::Skyvolt
