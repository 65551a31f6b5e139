// DialArrow: the needle of the end-of-run multiplier dial, a widget that draws a tapering needle
// turned by its object's local rotation about the depth axis (positive angles turn it to the left,
// counter-clockwise). The needle stands on the bottom centre of its rectangle and is as long as the
// rectangle is tall, `baseWidth` canvas units wide at its foot.
#pragma once

#include "platform/ui/Graphic.h"

namespace Brinehold::Skyvolt {

class DialArrow : public platform::Graphic {
 public:
  float baseWidth = 36;  // canvas units

  void Populate(platform::UiDrawContext& context, const platform::RectTransform::Placement& placement) override;
};

}  // namespace Brinehold::Skyvolt
