/*
 * Recomputes one axis of a grid's cell size from the content rectangle's current size and leaves
 * the other axis alone. OnEnable and Start both go through Resize, which never reads the old value
 * of the axis it sets, so running it twice on an unchanged layout gives the same cells.
 */
#include "screens/panels/ResizeGridElement.h"

#include <fmt/format.h>

#include "core/Logs.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

void ResizeGridElement::Resize() {
  if (!gridLayoutGroup) return;
  platform::RectTransform* content = contentTrs ? contentTrs.get() : GetComponent<platform::RectTransform>();
  if (!content) return;
  platform::GridLayoutGroup& grid = *gridLayoutGroup;
  const int count = grid.constraintCount;
  if (count < 1) {
    Zelk::Logs::LogError("[ResizeGridElement] " + gameObject().name() + ": the grid's count is " +
                         std::to_string(count) + ", cells left as they are");
    return;
  }
  const glm::vec2 size = content->size();
  // The width wins when both flags are set; with neither set the cells stay as they are.
  if (isChangeXSize) {
    const int padding = static_cast<int>(grid.padding.left + grid.padding.right);
    // Width 1000, spacing 10, count 4 and paddings 15 + 10 give (1000 - 40) / 4 - 12 = 228, since
    // 25 / 2 is cut to 12.
    grid.cellSize = {(size.x - grid.spacing.x * count) / count - static_cast<float>(padding / 2), grid.cellSize.y};
    Zelk::Logs::Log(fmt::format("Content Size : {0} => {1}", size.x, grid.cellSize.x));
  } else if (isChangeYSize) {
    const int padding = static_cast<int>(grid.padding.top + grid.padding.bottom);
    grid.cellSize = {grid.cellSize.x, (size.y - grid.spacing.y * count) / count - static_cast<float>(padding / 2)};
  }
}

void ResizeGridElement::RemapReferences(const platform::CloneMap& map) {
  contentTrs = map.Remap(contentTrs);
  gridLayoutGroup = map.Remap(gridLayoutGroup);
}

}  // namespace Brinehold::Skyvolt
