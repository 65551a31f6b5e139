// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
// Conventions: y is up, +z is forward (the road runs along +z), +x is right; rotations are
// quaternions, Euler angles are degrees applied z, then x, then y. Units are metres.
// A Transform owns its children's GameObjects: destroying a parent destroys its children.
#pragma once

#include <cstdint>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class CloneMap;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *gameObject_; }

  // Hierarchy. SetParent(nullptr) moves the object to the root of its scene. With
  // worldPositionStays the world position, rotation and scale are kept; otherwise the local ones.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const;
  // Finds a descendant by name, or a path of names separated by '/' ("Body/Gun"). nullptr if none.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;

  // Local values (relative to the parent).
  const glm::vec3& localPosition() const { return localPosition_; }
  // Writing the value a transform already has (to the bit) changes nothing: no notice, nothing
  // goes out of date.
  void SetLocalPosition(const glm::vec3& p) {
    if (std::memcmp(&p, &localPosition_, sizeof p) == 0) return;
    NoteInterfaceWrite();
    localPosition_ = p;
    Changed();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q) {
    const glm::quat normalized = glm::normalize(q);
    if (std::memcmp(&normalized, &localRotation_, sizeof normalized) == 0) return;
    localRotation_ = normalized;
    Changed();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s) {
    if (std::memcmp(&s, &localScale_, sizeof s) == 0) return;
    NoteInterfaceWrite();
    localScale_ = s;
    Changed();
  }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World values.
  glm::vec3 position() const {
    if (!parent_) return localPosition_;
    Refresh();
    return glm::vec3(world_[3]);
  }
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const {
    if (!parent_) return localRotation_;
    Refresh();
    return worldRotation_;
  }
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const {
    if (!parent_) return localScale_;
    Refresh();
    return worldScale_;
  }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  // Cached: recomputed only after this transform or a parent changed.
  const glm::mat4& localToWorldMatrix() const {
    Refresh();
    return world_;
  }

  // Change mark, for one watcher (the physics world, for the transforms of its colliders) that
  // wants to hear of moves instead of asking every transform it knows. A watched transform calls
  // Moved when it or a parent changes, marks itself, and stays quiet until the watcher calls
  // Unmark. Unmark after reading the world values (localToWorldMatrix for a transform with a
  // parent): a parent's change reaches only children whose cached values are up to date.
  class Watcher {
   public:
    virtual void Moved(Transform& transform, uint32_t tag) = 0;
    // What the watcher keeps of the transform's object (its layer, its trigger listeners) changed.
    // Heard as a move by a watcher that keeps nothing of the object.
    virtual void ObjectChanged(Transform& transform, uint32_t tag) { Moved(transform, tag); }

   protected:
    ~Watcher() = default;
  };
  // `tag` is handed back with each call. Null stops the calls.
  void Watch(Watcher* watcher, uint32_t tag) {
    watcher_ = watcher;
    watchTag_ = tag;
    marked_ = false;
  }
  Watcher* watcher() const { return watcher_; }
  uint32_t watchTag() const { return watchTag_; }
  void Unmark() { marked_ = false; }
  // The watcher was told of a move and has not called Unmark since.
  bool marked() const { return marked_; }
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;
  friend class CloneMap;

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1.0f};

  // World values, kept until this transform or a parent changes. Invariant: a dirty transform's
  // children are dirty too, so marking stops at the first child that already is.
  // A transform that is dirty and has no watcher to tell (or told it already) has nothing to do:
  // that check is made where the change is, the rest out of line.
  void Changed() {
    if (dirty_ && (!watcher_ || marked_)) return;
    MarkChanged();
  }
  void MarkChanged();
  void Refresh() const {
    if (dirty_) Recompute();
  }
  void Recompute() const;
  // A new local position or scale: counted as a write of the interface when the latest layout
  // pass noted the object (InterfaceWrites; the layout reads the local x and y of each widget).
  void NoteInterfaceWrite() const;
  mutable bool dirty_ = true;
  bool marked_ = false;           // the watcher was told and has not yet called Unmark
  uint32_t watchTag_ = 0;
  Watcher* watcher_ = nullptr;
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable glm::vec3 worldScale_{1.0f};
};

// Degrees, z then x then y, as the Transform uses them.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);

}  // namespace platform
