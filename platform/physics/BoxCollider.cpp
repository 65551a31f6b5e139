#include "platform/physics/BoxCollider.h"

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"

namespace platform {
namespace {

// Centre and size of every box, two vec3 side by side, in chunks that never move. Boxes made one
// after another (a level's road) get neighbouring places; a freed place goes to the next box made.
// Used from the main thread only, like every component.
class ShapeStore {
 public:
  static ShapeStore& Get() {
    static ShapeStore* store = new ShapeStore;  // never freed: boxes may outlive static destruction
    return *store;
  }
  glm::vec3* Take() {
    glm::vec3* place;
    if (!free_.empty()) {
      place = free_.back();
      free_.pop_back();
    } else {
      if (chunks_.empty() || used_ == kChunk) {
        chunks_.push_back(std::make_unique<glm::vec3[]>(2 * kChunk));
        used_ = 0;
      }
      place = &chunks_.back()[2 * used_++];
    }
    place[0] = glm::vec3(0.0f);
    place[1] = glm::vec3(1.0f);
    return place;
  }
  void Give(glm::vec3* place) { free_.push_back(place); }

 private:
  static constexpr size_t kChunk = 1024;  // boxes per chunk
  std::vector<std::unique_ptr<glm::vec3[]>> chunks_;
  size_t used_ = 0;                       // places handed out of the last chunk
  std::vector<glm::vec3*> free_;
};

}  // namespace

BoxCollider::BoxCollider() : center(ShapeStore::Get().Take()[0]), size((&center)[1]) {}

BoxCollider::BoxCollider(const BoxCollider& other)
    : Collider(other), center(ShapeStore::Get().Take()[0]), size((&center)[1]) {
  center = other.center;
  size = other.size;
}

BoxCollider::~BoxCollider() { ShapeStore::Get().Give(&center); }

Bounds BoxCollider::WorldBounds() const {
  // The enclosing box of a transformed box: centre through the transform, half extents through the
  // absolute value of its 3x3 part (exact for any rotation, scale and parent chain).
  const Transform& t = transform();
  const glm::vec3 h = glm::abs(size) * 0.5f;
  if (!t.parent()) {
    // Most road objects and shots sit at the root, many unrotated: skip the matrix products.
    const glm::vec3 s = t.localScale();
    const glm::quat& q = t.localRotation();
    if (q.w >= 1.0f - 1e-7f) {
      const glm::vec3 c = t.localPosition() + s * center;
      const glm::vec3 e = glm::abs(s) * h;
      return {c - e, c + e};
    }
    const glm::mat3 r = glm::mat3_cast(q);
    const glm::vec3 c = t.localPosition() + r * (s * center);
    const glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    const glm::vec3 e = a * (glm::abs(s) * h);
    return {c - e, c + e};
  }
  const glm::mat4 m = t.localToWorldMatrix();
  const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
  const glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
  const glm::vec3 e = a * h;
  return {c - e, c + e};
}

}  // namespace platform
