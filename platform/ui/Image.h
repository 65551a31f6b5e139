// Image: a picture (or a plain colour when it has no sprite) filling its rectangle. Filled images
// show only part of the picture: fillAmount 0..1 of it, growing from fillOrigin
//   Horizontal: origin 0 left, 1 right        Vertical: origin 0 bottom, 1 top
//   Radial360:  origin 0 bottom, 1 right, 2 top, 3 left; clockwise or not
#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::shared_ptr<Sprite> sprite;        // none: solid colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;           // fit the picture inside the rectangle, centred

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);      // clamped to 0..1

  void Populate(UiDrawContext& context, const RectTransform::Placement& placement) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace platform
