// TrailRenderer: a fading ribbon behind a moving object (shots). It keeps the positions its object
// passed through during the last `time` seconds of game time, one every minVertexDistance metres.
// Clear() forgets them (a pooled shot clears its trail when it is reused).
#pragma once

#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Renderable.h"

namespace platform {

class TrailRenderer : public Renderable {
 public:
  float time = 0.3f;                               // seconds a point lives
  float startWidth = 0.2f, endWidth = 0;           // metres, at the object and at the tail
  Color startColor = Color::White();
  Color endColor = Color(1, 1, 1, 0);
  float minVertexDistance = 0.1f;                  // metres
  bool emitting = true;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void LateUpdate() override;
  void OnEnable() override { Clear(); }
  void Collect(RenderContext& context) override;

 private:
  struct Point {
    glm::vec3 position;
    double time;
  };
  std::vector<Point> points_;
  bool inTimeOrder_ = true;  // every point is at least as old as the next (false once game time went back)
};

}  // namespace platform
