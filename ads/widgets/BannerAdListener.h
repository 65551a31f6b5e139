// BannerAdListener: a layout element whose height follows the banner, so that the screen's layout
// makes room for it. Put it (with an image) where the banner covers the screen.
//
// What callers may rely on: on its first frame and whenever the banner appears, disappears or is
// replaced, the element's height becomes GetBannerHeight() * heightRatio canvas units (its width is
// kept); heightRatio is the enclosing canvas's reference height / 1280, or 1 without a canvas.
#pragma once

#include "ads/AdEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class RectTransform;
}

namespace Zelk::Api::Ads {

class BannerAdListener : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> myRect;  // default: own rectangle
  float heightRatio = 1;                             // banner pixels to layout units

  void OnBannerHeightChanged();

  void Start() override;
  void OnDestroy() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  AdEvent<>::Token subscription_ = 0;
};

}  // namespace Zelk::Api::Ads
