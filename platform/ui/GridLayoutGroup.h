// GridLayoutGroup: children in cells of cellSize, row by row from the top-left, `spacing` apart.
// The number of columns is fixed (FixedColumnCount), follows from a fixed number of rows
// (FixedRowCount), or is as many as fit the width (Flexible). The block of cells sits by
// childAlignment.
#pragma once

#include <glm/glm.hpp>

#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Watched<glm::vec2> cellSize{glm::vec2(100, 100)};      // canvas units
  Watched<glm::vec2> spacing{glm::vec2(0, 0)};
  Watched<Constraint> constraint = Constraint::Flexible;
  Watched<int> constraintCount = 2;

  void Arrange() override;
  void NoteSettings(LayoutValues& out) const override;
  int ColumnCount(int childCount) const;
};

}  // namespace platform
