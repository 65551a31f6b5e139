/*
 * Sets both axes of a grid's cells on every enable, the width from the parent rectangle and the
 * height from the design size alone. Nothing is read back from the earlier cell size, so repeated
 * enables do not add up.
 */
#include "screens/panels/ResizeGridLayout.h"

#include <fmt/format.h>

#include "core/Logs.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

void ResizeGridLayout::OnEnable() {
  if (!gridLayoutGroup) return;
  platform::RectTransform* parent = parentTrs.get();
  if (!parent) {
    platform::RectTransform* own = GetComponent<platform::RectTransform>();
    parent = own ? own->parentRect() : nullptr;
  }
  if (!parent) return;
  platform::GridLayoutGroup& grid = *gridLayoutGroup;
  const int count = grid.constraintCount;
  // Both values are divisors in the width formula, so they are checked before any cell is touched.
  if (count < 1 || !(defaultSize.y != 0)) {
    Zelk::Logs::LogError(fmt::format("[ResizeGridLayout] {}: count {} and default height {} cannot size the cells",
                                     gameObject().name(), count, defaultSize.y));
    return;
  }
  const glm::vec2 size = parent->size();
  // Design cell 200 x 100, parent width 1000, spacing 10, count 4 and left padding 20 give (1000 -
  // 2 * 10 * 3) / 4 - 20 = 215.
  grid.cellSize = {(size.x - (defaultSize.x / defaultSize.y) * grid.spacing.x * (count - 1)) / count - grid.padding.left, grid.cellSize.y};
  grid.cellSize = {grid.cellSize.x, defaultSize.y - grid.padding.top};
  Zelk::Logs::Log(fmt::format("Viewport size : {0}/{1}", size.x, size.y));
}

void ResizeGridLayout::RemapReferences(const platform::CloneMap& map) {
  parentTrs = map.Remap(parentTrs);
  gridLayoutGroup = map.Remap(gridLayoutGroup);
}

}  // namespace Brinehold::Skyvolt
