/*
 * Sorts one frame's draw items into lists and, in Finish, moves them into a pass in the order they
 * must be drawn. Geometry built on the fly goes into the frame's shared dynamicVertices, and an
 * item refers to its part by first vertex and count. Begin must run first, because it sets the
 * frame those vertices go to and drops the old view volume. The camera pose must be set before
 * blended or overlay items and ribbons are added, since their depth and facing are worked out at
 * once.
 */
#include "platform/render/RenderContext.h"

#include <algorithm>

#include "platform/render/PictureRegistry.h"

namespace platform {

void RenderContext::AddBlended(const DrawItem& item, int sortingOrder, const glm::vec3& worldPosition) {
  // The sort key is depth along the view direction, not straight-line distance: from the origin
  // looking along +z, a point at (3, 0, 4) gets 4, not 5.
  blended_.push_back({sortingOrder, glm::dot(worldPosition - cameraPosition, cameraForward), item});
}

void RenderContext::AddOverlay(const DrawItem& item, const glm::vec3& worldPosition) {
  overlay_.push_back({0, glm::dot(worldPosition - cameraPosition, cameraForward), item});
}

void RenderContext::AddGroundShadow(const glm::vec3& centre, glm::vec2 halfExtents, float opacity) {
  if (opacity <= 0 || halfExtents.x <= 0 || halfExtents.y <= 0) return;
  shadows_.push_back({centre, halfExtents, std::min(opacity, 1.0f)});
}

void RenderContext::SetViewVolume(const glm::mat4& viewProjection) {
  // Planes of the view volume from the rows of the matrix (Gribb and Hartmann).
  const glm::mat4 t = glm::transpose(viewProjection);
  // Clip space keeps -w <= x <= w, which gives row 3 plus row 0 and row 3 minus row 0; y and z
  // give the other two pairs.
  planes_[0] = t[3] + t[0];
  planes_[1] = t[3] - t[0];
  planes_[2] = t[3] + t[1];
  planes_[3] = t[3] - t[1];
  planes_[4] = t[3] + t[2];
  planes_[5] = t[3] - t[2];
  // Dividing by the normal's length turns plane results into world distances, which Visible needs
  // to compare them with a radius.
  for (auto& p : planes_) p /= glm::length(glm::vec3(p));
  hasVolume_ = true;
}

bool RenderContext::Visible(const glm::vec3& centre, float radius) const {
  if (!hasVolume_) return true;
  // A sphere of radius 2 whose centre is 1.5 behind a plane gives -1.5, not below -2, so it stays.
  for (const auto& p : planes_)
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
  return true;
}

bool RenderContext::VisibleBox(const glm::vec3& lo, const glm::vec3& hi) const {
  if (!hasVolume_) return true;
  // Outside when even the corner furthest along a plane's inward normal is behind that plane.
  for (const auto& p : planes_) {
    const glm::vec3 far(p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
  }
  return true;
}

DrawItem RenderContext::DynamicItem(uint32_t firstVertex) const {
  DrawItem item;
  item.firstVertex = firstVertex;
  // Counts everything pushed since firstVertex, so call this before pushing vertices for another
  // item.
  item.vertexCount = vertexCount() - firstVertex;
  return item;
}

void RenderContext::PushQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                             glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color) {
  glm::vec3 n = glm::vec3(0, 0, -1);
  auto& v = frame_->dynamicVertices;
  Vertex va{a, n, uvMin, color}, vb{b, n, {uvMax.x, uvMin.y}, color}, vc{c, n, uvMax, color},
      vd{d, n, {uvMin.x, uvMax.y}, color};
  v.push_back(va);
  v.push_back(vb);
  v.push_back(vc);
  v.push_back(va);
  v.push_back(vc);
  v.push_back(vd);
}

void RenderContext::PushRibbon(const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                               const std::vector<glm::vec4>& colors) {
  const size_t n = points.size();
  if (n < 2) return;
  std::vector<glm::vec3> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    // Inner points take their direction from both neighbours, the ends from their only one: of
    // four points, point 2 uses p3 - p1 and point 0 uses p1 - p0.
    glm::vec3 along = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    glm::vec3 toCamera = cameraPosition - points[i];
    glm::vec3 side = glm::cross(along, toCamera);
    float len = glm::length(side);
    // The cross product vanishes when the ribbon runs straight at the camera or neighbouring
    // points coincide; dividing by that length would give NaN.
    side = len > 1e-6f ? side / len : cameraRight;
    float half = 0.5f * widths[std::min(i, widths.size() - 1)];
    left[i] = points[i] - side * half;
    right[i] = points[i] + side * half;
  }
  auto& v = frame_->dynamicVertices;
  glm::vec3 normal(0, 1, 0);
  for (size_t i = 0; i + 1 < n; ++i) {
    const glm::vec4& c0 = colors[std::min(i, colors.size() - 1)];
    const glm::vec4& c1 = colors[std::min(i + 1, colors.size() - 1)];
    // The texture runs from 0 to 1 by point index, not by length: with five points, the second is
    // at 0.25.
    float v0 = float(i) / (n - 1), v1 = float(i + 1) / (n - 1);
    Vertex a{left[i], normal, {0, v0}, c0}, b{right[i], normal, {1, v0}, c0}, c{right[i + 1], normal, {1, v1}, c1},
        d{left[i + 1], normal, {0, v1}, c1};
    v.insert(v.end(), {a, b, c, a, c, d});
  }
}

void RenderContext::Finish(RenderPass& pass) {
  auto farToNear = [](const Sorted& x, const Sorted& y) {
    if (x.order != y.order) return x.order < y.order;
    return x.distance > y.distance;
  };
  std::stable_sort(blended_.begin(), blended_.end(), farToNear);
  std::stable_sort(overlay_.begin(), overlay_.end(), farToNear);
  // Opaque surfaces near to far, so the depth test turns away what nearer ones already cover
  // before it is shaded (what a software rasteriser spends its time on). Depth-tested and
  // -written ones only; any other keeps its place after them.
  auto tested = std::stable_partition(opaque_.begin(), opaque_.end(),
                                      [](const DrawItem& i) { return i.depthTest && i.depthWrite; });
  // Sorts pairs of depth and index, so the items themselves move only once, into the pass. Depth
  // is taken at the model matrix's translation.
  std::vector<std::pair<float, size_t>> order;
  order.reserve(size_t(tested - opaque_.begin()));
  for (auto it = opaque_.begin(); it != tested; ++it)
    order.push_back({glm::dot(glm::vec3(it->model[3]) - cameraPosition, cameraForward), size_t(it - opaque_.begin())});
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  pass.items.reserve(pass.items.size() + opaque_.size() + blended_.size() + overlay_.size() + 1);
  for (const auto& [distance, index] : order) pass.items.push_back(std::move(opaque_[index]));
  for (auto it = tested; it != opaque_.end(); ++it) pass.items.push_back(std::move(*it));
  if (!shadows_.empty()) {
    uint32_t first = vertexCount();
    for (const Shadow& sh : shadows_) {
      const glm::vec3 c = sh.centre;
      const float x = sh.half.x, z = sh.half.y;
      PushQuad(c + glm::vec3(-x, 0, -z), c + glm::vec3(x, 0, -z), c + glm::vec3(x, 0, z), c + glm::vec3(-x, 0, z),
               {0, 0}, {1, 1}, glm::vec4(0, 0, 0, sh.opacity));
    }
    // Made after the loop, so that its vertex count covers six vertices for each shadow.
    DrawItem item = DynamicItem(first);
    item.texture = PictureRegistry::SoftDot();
    item.lit = false;
    item.blend = true;
    // Without depth writes, overlapping shadows blend together and do not hide blended items drawn
    // later.
    item.depthWrite = false;
    item.kind = DrawKind::Particles;
    pass.items.push_back(std::move(item));
    shadows_.clear();
  }
  for (auto& s : blended_) pass.items.push_back(std::move(s.item));
  for (auto& s : overlay_) pass.items.push_back(std::move(s.item));
  opaque_.clear();
  blended_.clear();
  overlay_.clear();
}

}  // namespace platform
