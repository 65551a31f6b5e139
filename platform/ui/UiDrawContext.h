// UiDrawContext: where widgets put their triangles while the UI is drawn. Positions are screen
// pixels (bottom-left origin); the context maps them to the frame and applies the current clip
// rectangle and group opacity.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/input/Input.h"
#include "platform/render/Color.h"
#include "platform/render/FrameData.h"

namespace platform {

class UiDrawContext {
 public:
  UiDrawContext(FrameData& frame, RenderPass& pass) : frame_(frame), pass_(pass) {}

  bool clip = false;
  Rect clipRect;             // screen pixels
  float alpha = 1;           // canvas groups' opacity
  uint64_t objectId = 0;     // the widget being drawn

  uint32_t vertexCount() const { return static_cast<uint32_t>(frame_.dynamicVertices.size()); }
  void PushTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 uva, glm::vec2 uvb, glm::vec2 uvc, const Color& color);
  // Corners counter-clockwise from bottom-left.
  void PushQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const Color& color);
  // Makes one draw item of the triangles pushed since `first`.
  void Finish(uint32_t first, std::shared_ptr<const Texture> texture, DrawKind kind);

 private:
  // `count` more vertices at the end of the frame's list, to be written.
  Vertex* Grow(size_t count);
  FrameData& frame_;
  RenderPass& pass_;
};

}  // namespace platform
