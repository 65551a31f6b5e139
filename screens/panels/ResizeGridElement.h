// ResizeGridElement: sizes a grid's cells so that its fixed number of columns (or rows) fills the
// content's width (or height), when enabled and at its first run. With count = the grid's
// constraintCount:
//   isChangeXSize: cell width  = (content width  - spacing.x * count) / count - (left + right padding) / 2
//   else isChangeYSize: cell height = (content height - spacing.y * count) / count - (top + bottom) / 2
// where the padding sum is cut to a whole number and halved as a whole number. A count below 1 is
// refused with one error line naming the object. contentTrs empty: the object's own rectangle.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Brinehold::Skyvolt {

class ResizeGridElement : public platform::Component {
 public:
  bool isChangeXSize = false;
  bool isChangeYSize = false;
  platform::Handle<platform::RectTransform> contentTrs;
  platform::Handle<platform::GridLayoutGroup> gridLayoutGroup;

  void OnEnable() override { Resize(); }
  void Start() override { Resize(); }
  void Resize();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
