#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InterfaceWrites.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneChanges.h"

namespace platform {

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  glm::vec3 r = glm::radians(degrees);
  glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;  // z first, then x, then y
}

glm::vec3 EulerFromQuat(const glm::quat& qIn) {
  glm::quat q = glm::normalize(qIn);
  // Rotation matrix of q; for R = Ry * Rx * Rz: m[2][1] (row 1, col 2 in column-major) = -sin(x).
  glm::mat3 m = glm::mat3_cast(q);
  float sx = -m[2][1];
  sx = std::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put all of the remaining turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    if (deg >= 359.9995f) deg = 0;
    return deg;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(size_t index) const {
  return index < children_.size() ? &children_[index]->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name() == part) {
        next = &child->transform();
        break;
      }
    if (!next) {
      // A single name also matches deeper descendants (breadth first), which is what callers mean.
      if (slash == std::string_view::npos && current == this) {
        std::vector<const Transform*> queue{this};
        for (size_t i = 0; i < queue.size(); ++i)
          for (const auto& child : queue[i]->children_) {
            if (child->name() == part) return const_cast<Transform*>(&child->transform());
            queue.push_back(&child->transform());
          }
      }
      return nullptr;
    }
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i].get() == gameObject_) return static_cast<int>(i);
  } else if (Scene* scene = gameObject_->scene()) {
    auto& roots = scene->roots_;
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i].get() == gameObject_) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) list = &parent_->children_;
  else if (Scene* scene = gameObject_->scene()) list = &scene->roots_;
  if (!list || list->empty()) return;
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  SceneChanges::Note(gameObject_->InInterface());
  auto item = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() {
  size_t n = parent_ ? parent_->children_.size()
                     : (gameObject_->scene() ? gameObject_->scene()->roots_.size() : 1);
  SetSiblingIndex(static_cast<int>(n) - 1);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  glm::vec3 wp = position();
  glm::quat wr = rotation();
  glm::vec3 ws = lossyScale();

  // Take ownership out of the old place.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == gameObject_) {
        self = std::move(*it);
        siblings.erase(it);
        break;
      }
  } else if (Scene* scene = gameObject_->scene()) {
    self = scene->TakeRoot(gameObject_);
  }
  if (!self) return;  // not owned anywhere we know (should not happen)

  const bool wasInInterface = gameObject_->InInterface();
  parent_ = newParent;
  SceneChanges::Note(wasInInterface || gameObject_->InInterface());
  Changed();
  Scene* targetScene = nullptr;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
    targetScene = newParent->gameObject().scene();
  } else {
    targetScene = gameObject_->scene() ? gameObject_->scene() : &Engine::Current().activeScene();
    targetScene->AddRoot(std::move(self));
  }
  gameObject_->SetSceneRecursive(targetScene);
  gameObject_->isTemplate_ = newParent ? newParent->gameObject().isTemplate_ : false;

  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
    SetLocalScale(glm::vec3(parentScale.x != 0 ? ws.x / parentScale.x : ws.x,
                            parentScale.y != 0 ? ws.y / parentScale.y : ws.y,
                            parentScale.z != 0 ? ws.z / parentScale.z : ws.z));
  }
  gameObject_->RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy()
                                     : !gameObject_->isTemplate_);
}

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

void Transform::NoteInterfaceWrite() const {
  // Only the latest layout pass's record holds local values, and only of the objects it noted.
  if (gameObject_->interfaceNode_ && gameObject_->laidOutIn_ == InterfaceWrites::LatestPass()) InterfaceWrites::Note(this);
}

void Transform::MarkChanged() {
  // The watcher hears of a change of this transform even when its world values are already out
  // of date (a watcher may read a root's local values without refreshing them); a child hears of a
  // parent's change when its values go out of date, which is the first change after the watcher
  // read them.
  if (watcher_ && !marked_) {
    marked_ = true;
    watcher_->Moved(*this, watchTag_);
  }
  if (dirty_) return;  // its children are dirty already
  dirty_ = true;
  for (auto& child : children_) child->transform().Changed();
}

namespace {

// The world values are worked out four floats at a time where the processor can. Every lane
// does the operations glm's own code does for that value, in the same order (a - b as a + -b,
// 2 * a as a + a, which are the same to the bit), so the results are exactly glm's.
#if defined(__SSE2__)
static_assert(offsetof(glm::quat, x) == 0 && offsetof(glm::quat, w) == 12, "quaternions stored x, y, z, w");

__m128 Load(const glm::vec4& v) { return _mm_loadu_ps(&v.x); }
__m128 Load(const glm::quat& q) { return _mm_loadu_ps(&q.x); }
template <int a, int b, int c, int d>
__m128 Pick(__m128 v) {
  return _mm_shuffle_ps(v, v, _MM_SHUFFLE(d, c, b, a));
}
// Flips the sign of the lanes whose flag is set.
__m128 Negate(__m128 v, bool a, bool b, bool c, bool d) {
  const __m128 signs = _mm_castsi128_ps(_mm_set_epi32(d ? INT32_MIN : 0, c ? INT32_MIN : 0, b ? INT32_MIN : 0,
                                                      a ? INT32_MIN : 0));
  return _mm_xor_ps(v, signs);
}

// One column of glm::mat3_cast(q), widened with a 0 as glm::mat4 does, times `scale`: products
// a * b + (+/-) c * d, doubled; lane `diagonal` is 1 minus that.
template <int diagonal>
__m128 RotationColumn(__m128 a, __m128 b, __m128 c, __m128 d, __m128 signs, float scale) {
  const __m128 sum = _mm_add_ps(_mm_mul_ps(a, b), _mm_xor_ps(_mm_mul_ps(c, d), signs));
  const __m128 twice = _mm_add_ps(sum, sum);
  const __m128 fromOne = _mm_sub_ps(_mm_set1_ps(1.0f), twice);
  const __m128 onDiagonal = _mm_castsi128_ps(
      _mm_set_epi32(0, diagonal == 2 ? -1 : 0, diagonal == 1 ? -1 : 0, diagonal == 0 ? -1 : 0));
  const __m128 offDiagonal = _mm_castsi128_ps(
      _mm_set_epi32(0, diagonal == 2 ? 0 : -1, diagonal == 1 ? 0 : -1, diagonal == 0 ? 0 : -1));
  const __m128 column = _mm_or_ps(_mm_and_ps(fromOne, onDiagonal), _mm_and_ps(twice, offDiagonal));
  return _mm_mul_ps(column, _mm_set1_ps(scale));
}

// translate * rotate * scale of the local values: the rotation's columns scaled, the position last.
void LocalMatrix(const glm::quat& rotation, const glm::vec3& scale, const glm::vec3& position, __m128 out[4]) {
  const __m128 q = Load(rotation);  // x y z w
  const __m128 minusZ = Negate(_mm_setzero_ps(), false, false, true, false);
  const __m128 minusX = Negate(_mm_setzero_ps(), true, false, false, false);
  const __m128 minusY = Negate(_mm_setzero_ps(), false, true, false, false);
  // [0]: 1 - 2 (yy + zz), 2 (xy + wz), 2 (xz - wy)
  out[0] = RotationColumn<0>(Pick<1, 0, 0, 3>(q), Pick<1, 1, 2, 3>(q), Pick<2, 3, 3, 3>(q), Pick<2, 2, 1, 3>(q),
                             minusZ, scale.x);
  // [1]: 2 (xy - wz), 1 - 2 (xx + zz), 2 (yz + wx)
  out[1] = RotationColumn<1>(Pick<0, 0, 1, 3>(q), Pick<1, 0, 2, 3>(q), Pick<3, 2, 3, 3>(q), Pick<2, 2, 0, 3>(q),
                             minusX, scale.y);
  // [2]: 2 (xz + wy), 2 (yz - wx), 1 - 2 (xx + yy)
  out[2] = RotationColumn<2>(Pick<0, 1, 0, 3>(q), Pick<2, 2, 0, 3>(q), Pick<3, 3, 1, 3>(q), Pick<1, 0, 1, 3>(q),
                             minusY, scale.z);
  out[3] = _mm_set_ps(1.0f, position.z, position.y, position.x);
}

void Store(const __m128 columns[4], glm::mat4& out) {
  for (int i = 0; i < 4; ++i) _mm_storeu_ps(&out[i].x, columns[i]);
}

// parent * local, column by column: glm sums a0 * b.x + a1 * b.y + a2 * b.z + a3 * b.w.
void Product(const glm::mat4& parent, const __m128 local[4], glm::mat4& out) {
  const __m128 a0 = Load(parent[0]), a1 = Load(parent[1]), a2 = Load(parent[2]), a3 = Load(parent[3]);
  for (int i = 0; i < 4; ++i) {
    const __m128 b = local[i];
    __m128 r = _mm_add_ps(_mm_mul_ps(a0, Pick<0, 0, 0, 0>(b)), _mm_mul_ps(a1, Pick<1, 1, 1, 1>(b)));
    r = _mm_add_ps(r, _mm_mul_ps(a2, Pick<2, 2, 2, 2>(b)));
    r = _mm_add_ps(r, _mm_mul_ps(a3, Pick<3, 3, 3, 3>(b)));
    _mm_storeu_ps(&out[i].x, r);
  }
}

// parent * local of two rotations, as glm's quaternion product.
glm::quat Turn(const glm::quat& parent, const glm::quat& local) {
  const __m128 p = Load(parent), q = Load(local);
  // x: pw qx + px qw + py qz - pz qy; y: pw qy + py qw + pz qx - px qz;
  // z: pw qz + pz qw + px qy - py qx; w: pw qw - px qx - py qy - pz qz.
  __m128 r = _mm_mul_ps(Pick<3, 3, 3, 3>(p), q);
  r = _mm_add_ps(r, Negate(_mm_mul_ps(Pick<0, 1, 2, 0>(p), Pick<3, 3, 3, 0>(q)), false, false, false, true));
  r = _mm_add_ps(r, Negate(_mm_mul_ps(Pick<1, 2, 0, 1>(p), Pick<2, 0, 1, 1>(q)), false, false, false, true));
  r = _mm_add_ps(r, Negate(_mm_mul_ps(Pick<2, 0, 1, 2>(p), Pick<1, 2, 0, 2>(q)), true, true, true, true));
  glm::quat out;
  _mm_storeu_ps(&out.x, r);
  return out;
}
#endif

}  // namespace

void Transform::Recompute() const {
  // The parent first, so that nothing of this one's is held across that call.
  if (parent_) parent_->Refresh();
#if defined(__SSE2__)
  __m128 m[4];
  LocalMatrix(localRotation_, localScale_, localPosition_, m);
  if (parent_) {
    Product(parent_->world_, m, world_);
    worldRotation_ = Turn(parent_->worldRotation_, localRotation_);
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    Store(m, world_);
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
#else
  // translate * rotate * scale, written out: the rotation's columns scaled, the position last.
  glm::mat4 m = glm::mat4_cast(localRotation_);
  m[0] *= localScale_.x;
  m[1] *= localScale_.y;
  m[2] *= localScale_.z;
  m[3] = glm::vec4(localPosition_, 1.0f);
  if (parent_) {
    world_ = parent_->world_ * m;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = m;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
#endif
  dirty_ = false;
}

void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  Refresh();
  return glm::vec3(world_ * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  glm::vec3 v = glm::inverse(localRotation_) * (inParent - localPosition_);
  return glm::vec3(localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0,
                   localScale_.z != 0 ? v.z / localScale_.z : 0);
}

void Transform::Translate(const glm::vec3& delta, Space space) {
  if (space == Space::Self) SetPosition(position() + rotation() * delta);
  else SetPosition(position() + delta);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  glm::quat r = QuatFromEuler(eulerDegrees);
  if (space == Space::Self) SetLocalRotation(localRotation_ * r);
  else SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 up = worldUp;
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Columns: right, up, forward (+z forward).
  glm::vec3 right = glm::normalize(glm::cross(up, dir));
  glm::vec3 newUp = glm::cross(dir, right);
  glm::mat3 basis(right, newUp, dir);
  SetRotation(glm::quat_cast(basis));
}

}  // namespace platform
