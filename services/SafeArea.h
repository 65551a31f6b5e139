// SafeArea: fits a screen's content rectangle to the device's safe area (notches, rounded corners)
// and lifts its bottom edge above the banner ad.
//
// On its first frame: anchorMax = ((S.x + S.width) / W, (S.y + S.height) / H) with the safe area S
// and the screen W x H, pivot top-left; heightRatio = the canvas reference height / S.height (canvas
// units per pixel of the safe area). Then, and whenever the banner's height changes:
// sizeDelta.y = -(banner height x heightRatio) (the bottom edge moves up by that much; 0 when the
// height is not a number), sizeDelta.x untouched.
//
// The banner's height and its change notification come from the ad service, which sits above this
// layer: start-up connects them with SetBannerSource. With no source the banner counts as 0 high.
// Main thread only.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class RectTransform;
}

namespace Brinehold::Skyvolt {

class SafeArea : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> recTransform;  // its own rectangle, taken on the first frame
  float heightRatio = 1;                                   // canvas units per safe-area pixel

  // Where the banner's height (pixels) comes from, and how to hear that it changed: subscribe
  // returns a ticket that unsubscribe takes back.
  struct BannerSource {
    std::function<float()> height;
    std::function<int(std::function<void()>)> subscribe;
    std::function<void(int)> unsubscribe;
  };
  static void SetBannerSource(BannerSource source);
  static void ClearBannerSource();

  void Start() override;
  void OnDestroy() override;
  // Moves the bottom edge above the banner.
  void OnBannerHeightChanged();

 private:
  int ticket_ = -1;
};

}  // namespace Brinehold::Skyvolt
