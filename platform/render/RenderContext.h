// RenderContext: what a drawing component sees while the Renderer gathers a frame: the camera's
// pose and where to put its draw items. Opaque items are drawn first (near to far), then blended ones from far
// to near within their sorting order, then overlay items (drawn over the scene, far to near).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/FrameData.h"

namespace platform {

class RenderContext {
 public:
  glm::vec3 cameraPosition{0};
  glm::quat cameraRotation{1, 0, 0, 0};
  glm::vec3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0}, cameraForward{0, 0, 1};

  void AddOpaque(const DrawItem& item) { opaque_.push_back(item); }
  // `sortingOrder`: lower draws first; `worldPosition` orders equal ones far to near.
  void AddBlended(const DrawItem& item, int sortingOrder, const glm::vec3& worldPosition);
  void AddOverlay(const DrawItem& item, const glm::vec3& worldPosition);
  // A soft dark spot lying flat at `centre` (world), `halfExtents` metres in x and z, of
  // `opacity` 0..1 at its middle. All of a frame's spots are drawn as one blended item, right
  // after the opaque surfaces (so they darken the ground, not what stands on it).
  void AddGroundShadow(const glm::vec3& centre, glm::vec2 halfExtents, float opacity);
  size_t groundShadowCount() const { return shadows_.size(); }

  // The frame's view volume (the Renderer sets it from the pass's projection and view); until it
  // is set, everything counts as visible.
  void SetViewVolume(const glm::mat4& viewProjection);
  // False when the sphere (world centre, radius in metres) lies wholly outside the view volume:
  // for drawing components that place several items of their own.
  bool Visible(const glm::vec3& centre, float radius) const;
  // The same for a box along the world axes, from corner `lo` to corner `hi`.
  bool VisibleBox(const glm::vec3& lo, const glm::vec3& hi) const;

  // Dynamic triangles: note vertexCount() before pushing, then make an item with DynamicItem.
  std::vector<Vertex>& vertices() { return frame_->dynamicVertices; }
  uint32_t vertexCount() const { return static_cast<uint32_t>(frame_->dynamicVertices.size()); }
  DrawItem DynamicItem(uint32_t firstVertex) const;
  // Pushes two triangles a b c, a c d (corners counter-clockwise from bottom-left).
  void PushQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, glm::vec2 uvMin,
                glm::vec2 uvMax, const glm::vec4& color);
  // A camera-facing ribbon through `points` with a width and colour per point.
  void PushRibbon(const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                  const std::vector<glm::vec4>& colors);

  // Used by the Renderer.
  void Begin(FrameData& frame) {
    frame_ = &frame;
    hasVolume_ = false;
    opaque_.clear();
    blended_.clear();
    overlay_.clear();
    shadows_.clear();
  }
  void Finish(RenderPass& pass);

 private:
  struct Sorted {
    int order;
    float distance;
    DrawItem item;
  };
  FrameData* frame_ = nullptr;
  bool hasVolume_ = false;
  glm::vec4 planes_[6];   // inward, normalised: a point p is inside when dot(xyz, p) + w >= 0
  std::vector<DrawItem> opaque_;
  std::vector<Sorted> blended_, overlay_;
  struct Shadow {
    glm::vec3 centre;
    glm::vec2 half;
    float opacity;
  };
  std::vector<Shadow> shadows_;
};

}  // namespace platform
