// FixSpaceGroup: keeps a layout group's spacing and padding in proportion to its content's size, so
// a row designed for one width keeps its look on wider and narrower screens. Each time it is
// enabled: ratio = spaceStandard / contentWidthStandard; the horizontal space is the content's width
// times the ratio and the vertical space its height times the ratio, each cut to a whole number.
//   - a horizontal group that expands its children's width: left and right padding and spacing
//     take the horizontal space;
//   - else a vertical group that expands its children's height: top and bottom padding and spacing
//     take the vertical space;
//   - else a grid: with isFixXSpace its horizontal spacing and left and right padding take the
//     horizontal space, else with isFixYSpace its vertical spacing and top and bottom padding take
//     the vertical space.
// contentTrs empty: the object's own rectangle is the content.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Brinehold::Skyvolt {

class FixSpaceGroup : public platform::Component {
 public:
  float spaceStandard = 0;          // canvas units of spacing the design was made with
  float contentWidthStandard = 1;   // canvas units of content width the design was made with
  bool isFixXSpace = false;         // grid: fix the horizontal spacing
  bool isFixYSpace = false;         // grid: fix the vertical spacing (when not isFixXSpace)
  platform::Handle<platform::RectTransform> contentTrs;
  platform::Handle<platform::HorizontalLayoutGroup> horizontalLayoutGroup;
  platform::Handle<platform::VerticalLayoutGroup> verticalLayoutGroup;
  platform::Handle<platform::GridLayoutGroup> gridLayoutGroup;
  float spaceStandardRatio = 0;     // set when enabled

  void OnEnable() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
