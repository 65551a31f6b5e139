// LayoutGroup: places the active children of its object (those with a RectTransform and not
// ignoring layout) inside its rectangle less the padding, in child order. The UI runs it every
// layout pass, before the children are placed, so it overrides their anchors, position and size
// (anchors and pivot-independent placement at the parent's top-left).
// With fitContentWidth / fitContentHeight the group first sizes its own rectangle to its content
// (scroll view contents).
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Font.h"
#include "platform/ui/Watched.h"

namespace platform {

class LayoutValues;
class RectTransform;

struct Padding {
  Watched<float> left = 0, right = 0, top = 0, bottom = 0;   // canvas units
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  Watched<TextAnchor> childAlignment = TextAnchor::UpperLeft;
  Watched<bool> fitContentWidth = false;
  Watched<bool> fitContentHeight = false;

  // Places the children now.
  virtual void Arrange() = 0;
  // Notes every setting Arrange reads (so the UI can tell when a layout may have changed).
  virtual void NoteSettings(LayoutValues& out) const;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  // The size the group gives a child on each axis: on a controlled axis its preferred size (a
  // LayoutElement's, else a Text's, else 0); on a free axis its own current size.
  static glm::vec2 PreferredSize(const RectTransform& child, bool controlWidth, bool controlHeight);
  // x from the parent's left edge, yTop down from its top edge; canvas units.
  static void Place(RectTransform& child, float x, float yTop, float width, float height);
  RectTransform* OwnRect() const;
};

}  // namespace platform
