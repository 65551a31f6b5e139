// FrameData: everything one frame draws, built by the Renderer and handed to a back-end.
// Passes are drawn in order; each holds opaque items first, then blended ones in drawing order.
// Geometry is either a shared mesh with a model matrix, or a range of triangles of the frame's
// dynamic vertex list (texts, sprites, particles, trails, lines, widgets), already placed.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace platform {

enum class DrawKind : uint8_t { Mesh, Text, Sprite, Particles, Trail, Line, UiImage, UiText };

struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;   // pixels, bottom-left origin
};

struct DrawItem {
  std::shared_ptr<const Mesh> mesh;           // null: the dynamic range below
  uint32_t firstVertex = 0, vertexCount = 0;  // triangles of FrameData::dynamicVertices
  glm::mat4 model{1};
  glm::vec4 color{1};
  std::shared_ptr<const Texture> texture;     // null: white
  glm::vec2 tiling{1, 1}, offset{0, 0};
  float fillAmount = 1;                       // material "_FillAmount"
  bool lit = true;
  bool blend = false;
  bool depthTest = true;
  bool depthWrite = true;
  bool fog = true;                            // blended into the pass's fog (when it has one)
  bool clip = false;
  ClipRect clipRect;
  DrawKind kind = DrawKind::Mesh;
  uint64_t objectId = 0;                      // the scene object that drew it (tests, picking)
};

// Distance fog of a pass: surfaces blend into `color` from `start` to `end` metres from the camera.
struct FogData {
  bool enabled = false;
  glm::vec3 color{0.7f, 0.8f, 0.9f};
  float start = 50, end = 150;                // metres
};

// A sky drawn behind a pass before its items: a vertical gradient by view direction, from
// `bottom` (straight down) through `horizon` to `top` (straight up).
struct SkyData {
  bool enabled = false;
  glm::vec3 top{0.25f, 0.5f, 0.9f}, horizon{0.75f, 0.85f, 0.95f}, bottom{0.5f, 0.55f, 0.5f};
};

struct RenderPass {
  glm::mat4 view{1}, projection{1};
  glm::vec3 cameraPosition{0};                // world, metres (fog distances)
  FogData fog;
  SkyData sky;
  glm::vec3 lightDirection{0.3f, -1, 0.5f};   // direction the light travels, normalised
  glm::vec3 lightColor{1, 1, 1};
  glm::vec3 ambient{0.4f, 0.4f, 0.45f};
  bool clearDepth = true;
  std::vector<DrawItem> items;
};

struct FrameData {
  int width = 0, height = 0;                  // pixels
  glm::vec4 clearColor{0, 0, 0, 1};
  std::vector<RenderPass> passes;
  std::vector<Vertex> dynamicVertices;

  void Clear() {
    passes.clear();
    dynamicVertices.clear();
  }
  size_t itemCount() const {
    size_t n = 0;
    for (const auto& p : passes) n += p.items.size();
    return n;
  }
};

}  // namespace platform
