// LineRenderer: a camera-facing line through its points (aim lines, beams), width and colour
// blending from the first point to the last. Points are world positions, or local to the object
// when useWorldSpace is off.
#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Renderable.h"

namespace platform {

class LineRenderer : public Renderable {
 public:
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f, endWidth = 0.1f;        // metres
  Color startColor = Color::White(), endColor = Color::White();

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(std::max(count, 0)); }
  void SetPosition(int index, const glm::vec3& p);
  void Collect(RenderContext& context) override;
};

}  // namespace platform
