// ResizeGridLayout: fits a fixed-column grid's cells to the width of its parent (a scroll view's
// viewport), keeping the design's cell height, each time it is enabled. With count = the grid's
// constraintCount and the design's cell size defaultSize:
//   cell width  = (parent width - (defaultSize.x / defaultSize.y) * spacing.x * (count - 1)) / count - left padding
//   cell height = defaultSize.y - top padding
// A count below 1 or a defaultSize height of 0 is refused with one error line naming the object.
// parentTrs empty: the object's parent rectangle.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Brinehold::Skyvolt {

class ResizeGridLayout : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> parentTrs;
  platform::Handle<platform::GridLayoutGroup> gridLayoutGroup;
  glm::vec2 defaultSize{100, 100};   // canvas units: the cell the design was made with

  void OnEnable() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
