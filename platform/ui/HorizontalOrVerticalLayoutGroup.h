// HorizontalOrVerticalLayoutGroup: children in a row (left to right) or a column (top to bottom),
// `spacing` apart.
//   childControlWidth/Height: the group sets the child's size on that axis (its preferred size,
//     grown by an equal share of the free space when childForceExpand is on)
//   childForceExpandWidth/Height: without control, the free space is shared out as equal slots
//     and each child sits in its slot by childAlignment; on the cross axis, a controlled child
//     fills the whole height (width)
// Without expansion the row as a whole sits by childAlignment.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  Watched<float> spacing = 0;                 // canvas units
  Watched<bool> childControlWidth = false;
  Watched<bool> childControlHeight = false;
  Watched<bool> childForceExpandWidth = true;
  Watched<bool> childForceExpandHeight = true;

  void Arrange() override;
  void NoteSettings(LayoutValues& out) const override;
  // Size of the content with padding, canvas units.
  glm::vec2 ContentSize() const;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace platform
