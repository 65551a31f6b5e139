// SafeArea: fits a screen's content rectangle to the device's safe area (notches, rounded corners,
// the gesture bar) and lifts its bottom edge above the banner ad, so that nothing pressable lies
// under either.
//
// On its first frame, and again whenever the screen's size, its safe area or the canvas scale
// changes: anchorMin = (S.x / W, S.y / H), anchorMax = ((S.x + S.width) / W, (S.y + S.height) / H)
// with the safe area S and the screen W x H, pivot top-left, anchored position 0; heightRatio = the
// canvas units per screen pixel of the enclosing canvas. Then, and whenever the banner's height
// changes: sizeDelta.y = -(the part of the banner above the safe area's bottom x heightRatio), so the
// bottom edge ends right above the banner strip, which sits at the screen's bottom edge (0 when the
// height is not a number or the banner is lower than the safe area's bottom); sizeDelta.x untouched.
//
// The banner's height and its change notification come from the ad service, which sits above this
// layer: start-up connects them with SetBannerSource. With no source the banner counts as 0 high.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/input/Input.h"

namespace platform {
class Canvas;
class RectTransform;
}

namespace Brinehold::Skyvolt {

class SafeArea : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> recTransform;  // its own rectangle, taken on the first frame
  float heightRatio = 1;                                   // canvas units per screen pixel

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
  // Fits again when the screen or its safe area changed (a window resized, a phone turned).
  void Update() override;
  void OnDestroy() override;
  // Moves the bottom edge above the banner.
  void OnBannerHeightChanged();

 private:
  void Fit();
  // The scale of the canvas this content is drawn on (1 without one or for an unusable scale) on
  // a screen of the size given (the one Screen reports).
  float CanvasScale(const platform::RectTransform& rect, int screenWidth, int screenHeight);

  int ticket_ = -1;
  // What the last fit was made for.
  int width_ = 0, height_ = 0;
  platform::Rect safe_{};
  float scale_ = 0;
  // The enclosing canvas as found at scene shape `canvasShape_`, and its scale for the inputs below.
  struct ScaleInputs {
    int width = 0, height = 0;
    glm::vec2 reference{0};
    float match = 0;
    bool operator==(const ScaleInputs&) const = default;
  };
  platform::Handle<platform::Canvas> canvas_;
  uint64_t canvasShape_ = 0;
  bool canvasKnown_ = false;
  ScaleInputs scaleInputs_;
  float canvasScale_ = 1;
  bool scaleKnown_ = false;
};

}  // namespace Brinehold::Skyvolt
