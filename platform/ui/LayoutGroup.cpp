/*
 * Measures a group's children and writes their anchors, position and size, as a row, a column or a
 * grid. Both Arrange methods size the group's own rectangle first when it fits its content, then
 * read the area inside the padding back from it, so that order has to stay. They work out where
 * each child's top-left corner goes and leave the conversion to anchors and pivot to Place. The
 * NoteSettings methods list the settings that Arrange depends on, which LayoutRecord stores and
 * compares.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRecord.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

RectTransform* LayoutGroup::OwnRect() const { return GetComponent<RectTransform>(); }

// Values are compared by position, so their order and number must not depend on the settings
// themselves. A new setting that Arrange reads has to be put here too, or a change to it goes
// unnoticed.
void LayoutGroup::NoteSettings(LayoutValues& out) const {
  out.Put(padding.left.value());
  out.Put(padding.right.value());
  out.Put(padding.top.value());
  out.Put(padding.bottom.value());
  out.Put(static_cast<int>(childAlignment.value()));
  out.Put(fitContentWidth.value());
  out.Put(fitContentHeight.value());
}

void HorizontalOrVerticalLayoutGroup::NoteSettings(LayoutValues& out) const {
  LayoutGroup::NoteSettings(out);
  out.Put(spacing.value());
  out.Put(childControlWidth.value());
  out.Put(childControlHeight.value());
  out.Put(childForceExpandWidth.value());
  out.Put(childForceExpandHeight.value());
}

void GridLayoutGroup::NoteSettings(LayoutValues& out) const {
  LayoutGroup::NoteSettings(out);
  out.Put(cellSize.value());
  out.Put(spacing.value());
  out.Put(static_cast<int>(constraint.value()));
  out.Put(constraintCount.value());
}

// A child skipped here takes no slot and no spacing, and its rectangle is left as it is.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  const Transform& t = transform();
  for (size_t i = 0; i < t.childCount(); ++i) {
    GameObject& c = t.GetChild(i)->gameObject();
    if (!c.activeSelf()) continue;
    auto* r = c.GetComponent<RectTransform>();
    if (!r) continue;
    if (auto* e = c.GetComponent<LayoutElement>(); e && e->ignoreLayout) continue;
    out.push_back(r);
  }
  return out;
}

glm::vec2 LayoutGroup::PreferredSize(const RectTransform& child, bool controlWidth, bool controlHeight) {
  glm::vec2 own = child.size();
  glm::vec2 preferred(0);
  if (auto* t = child.GetComponent<Text>()) preferred = t->preferredSize();
  // Runs after the Text so that it can override one axis alone: a text of 120 x 30 with
  // preferredHeight 50 comes out as 120 x 50.
  if (auto* e = child.GetComponent<LayoutElement>()) {
    if (e->preferredWidth >= 0) preferred.x = e->preferredWidth;
    if (e->preferredHeight >= 0) preferred.y = e->preferredHeight;
  }
  return {controlWidth ? preferred.x : own.x, controlHeight ? preferred.y : own.y};
}

void LayoutGroup::Place(RectTransform& child, float x, float yTop, float width, float height) {
  // With both anchors on the parent's top-left corner, sizeDelta is the child's size itself.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = {width, height};
  // The position is that of the pivot, with y pointing up: x 10, yTop 20, size 100 x 40 and a
  // centred pivot give (60, -40).
  child.anchoredPosition = {x + width * child.pivot.x, -(yTop + height * (1 - child.pivot.y))};
}

glm::vec2 HorizontalOrVerticalLayoutGroup::ContentSize() const {
  auto children = LayoutChildren();
  float main = 0, cross = 0;
  for (RectTransform* c : children) {
    glm::vec2 p = PreferredSize(*c, childControlWidth, childControlHeight);
    main += vertical_ ? p.y : p.x;
    cross = std::max(cross, vertical_ ? p.x : p.y);
  }
  // The test for an empty list matters because size() - 1 is unsigned and would wrap to a huge
  // count. Three children 50 wide, spacing 10 and padding 5 on both sides make 150 + 20 + 10 =
  // 180.
  if (!children.empty()) main += spacing * float(children.size() - 1);
  glm::vec2 size = vertical_ ? glm::vec2(cross, main) : glm::vec2(main, cross);
  return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  RectTransform* own = OwnRect();
  if (!own) return;
  // Comes before the test for children, so a group without any still shrinks to its padding.
  if (fitContentWidth || fitContentHeight) {
    glm::vec2 content = ContentSize(), size = own->size();
    own->SetSize({fitContentWidth ? content.x : size.x, fitContentHeight ? content.y : size.y});
  }
  auto children = LayoutChildren();
  if (children.empty()) return;
  const glm::vec2 area = own->size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  // Indexing the vectors by axis lets one loop serve both rows and columns.
  const int axis = vertical_ ? 1 : 0, crossAxis = 1 - axis;
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
  const int n = static_cast<int>(children.size());
  // Alignment fractions: 0 start (left / top), 0.5 middle, 1 end.
  const float alignX = static_cast<int>(AlignmentOf(childAlignment)) * 0.5f;
  const float alignY = RowOf(childAlignment) * 0.5f;
  const float alignMain = vertical_ ? alignY : alignX, alignCross = vertical_ ? alignX : alignY;

  std::vector<glm::vec2> sizes(n);
  float used = spacing * float(n - 1);
  for (int i = 0; i < n; ++i) {
    sizes[i] = PreferredSize(*children[i], childControlWidth, childControlHeight);
    used += sizes[i][axis];
  }
  // Children that need more than the area are not shrunk: free stays 0 and they run past the far
  // edge.
  float free = std::max(0.0f, area[axis] - used);
  // An area of 400 with three children of 100 and spacing 10 leaves 80 free: about 26.7 more for
  // each slot with expansion, otherwise a start at 40 when aligned to the middle.
  float share = expandMain ? free / n : 0;
  float pos = expandMain ? 0 : free * alignMain;
  for (int i = 0; i < n; ++i) {
    glm::vec2 s = sizes[i];
    float slot = s[axis] + share;
    // A controlled child takes its whole slot, which makes inSlot zero below.
    if (controlMain) s[axis] = slot;
    if (controlCross && expandCross) s[crossAxis] = area[crossAxis];
    float inSlot = (slot - s[axis]) * alignMain;
    // Not clamped: a child of 140 in an area of 100, aligned to the middle, starts at -20 and
    // sticks out equally on both sides.
    float crossPos = (area[crossAxis] - s[crossAxis]) * alignCross;
    glm::vec2 at;
    at[axis] = pos + inSlot;
    at[crossAxis] = crossPos;
    Place(*children[i], padding.left + at.x, padding.top + at.y, s.x, s.y);
    pos += slot + spacing;
  }
}

int GridLayoutGroup::ColumnCount(int n) const {
  int count = std::max(constraintCount.value(), 1);
  switch (constraint) {
    case Constraint::FixedColumnCount: return count;
    // Rounds up, so 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (n + count - 1) / count);
    case Constraint::Flexible: {
      RectTransform* own = OwnRect();
      float width = own ? own->size().x - padding.left - padding.right : 0;
      // A row has one gap fewer than cells, so one spacing is added to the width before dividing:
      // (320 + 10) / 110 gives 3 columns for cells of 100 with spacing 10. The small 0.001 keeps
      // rounding from losing a column that fits exactly, and the lower bound on the divisor avoids
      // a division by zero.
      return std::max(1, int(std::floor((width + spacing.x + 0.001f) / std::max(cellSize.x + spacing.x, 1e-3f))));
    }
  }
  return 1;
}

void GridLayoutGroup::Arrange() {
  RectTransform* own = OwnRect();
  if (!own) return;
  auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  const int columns = ColumnCount(n);
  const int rows = n > 0 ? (n + columns - 1) / columns : 0;
  // Runs for an empty grid too, which then keeps the width of its columns but only the padding as
  // height.
  if (fitContentWidth || fitContentHeight) {
    glm::vec2 content(padding.left + padding.right + columns * cellSize.x + std::max(columns - 1, 0) * spacing.x,
                      padding.top + padding.bottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y);
    glm::vec2 size = own->size();
    own->SetSize({fitContentWidth ? content.x : size.x, fitContentHeight ? content.y : size.y});
  }
  if (n == 0) return;
  // Two children in a grid of five columns make a block two cells wide, so alignment centres what
  // is really there.
  const int usedColumns = std::min(columns, n);
  glm::vec2 block(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
  glm::vec2 area = own->size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  float startX = padding.left + (area.x - block.x) * static_cast<int>(AlignmentOf(childAlignment)) * 0.5f;
  float startY = padding.top + (area.y - block.y) * RowOf(childAlignment) * 0.5f;
  for (int i = 0; i < n; ++i) {
    // Counted from the block's left edge, so a last row that is not full starts at the left
    // whatever the alignment.
    int col = i % columns, row = i / columns;
    Place(*children[i], startX + col * (cellSize.x + spacing.x), startY + row * (cellSize.y + spacing.y), cellSize.x,
          cellSize.y);
  }
}

}  // namespace platform
