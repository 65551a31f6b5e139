#include "platform/physics/BoxCollider.h"
#include "platform/physics/UnturnedBox.h"

#include "platform/engine/GameObject.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

Bounds BoxCollider::BoundsUnder(const Transform& t) const {
  // The enclosing box of a transformed box: centre through the transform, half extents through the
  // absolute value of its 3x3 part (exact for any rotation, scale and parent chain).
  const glm::vec3 center = this->center.value();
  const glm::vec3 h = halfExtents();
  // Most road objects and shots sit at the root, many unrotated: skip the matrix products.
  if (IsUnturnedRoot(t)) return UnturnedRootBox(t, center, h);
  if (!t.parent()) {
    const glm::vec3 s = t.localScale();
    const glm::quat& q = t.localRotation();
    const glm::mat3 r = glm::mat3_cast(q);
    const glm::vec3 c = t.localPosition() + r * (s * center);
    const glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
    const glm::vec3 e = a * (glm::abs(s) * h);
    return {c - e, c + e};
  }
  const glm::mat4& m = t.localToWorldMatrix();
#if defined(__SSE2__)
  // Four floats at a time, each lane summed as glm sums it (the matrix times (centre, 1) adds its
  // column products in pairs; the 3x3 product adds them in turn), so the box is the same to the bit.
  const __m128 m0 = _mm_loadu_ps(&m[0].x), m1 = _mm_loadu_ps(&m[1].x), m2 = _mm_loadu_ps(&m[2].x),
               m3 = _mm_loadu_ps(&m[3].x);
  const __m128 c = _mm_add_ps(_mm_add_ps(_mm_mul_ps(m0, _mm_set1_ps(center.x)), _mm_mul_ps(m1, _mm_set1_ps(center.y))),
                              _mm_add_ps(_mm_mul_ps(m2, _mm_set1_ps(center.z)), m3));  // m3 * 1 is m3
  const __m128 sign = _mm_set1_ps(-0.0f);
  __m128 e = _mm_mul_ps(_mm_andnot_ps(sign, m0), _mm_set1_ps(h.x));
  e = _mm_add_ps(e, _mm_mul_ps(_mm_andnot_ps(sign, m1), _mm_set1_ps(h.y)));
  e = _mm_add_ps(e, _mm_mul_ps(_mm_andnot_ps(sign, m2), _mm_set1_ps(h.z)));
  alignas(16) float low[4], high[4];
  _mm_store_ps(low, _mm_sub_ps(c, e));
  _mm_store_ps(high, _mm_add_ps(c, e));
  return {{low[0], low[1], low[2]}, {high[0], high[1], high[2]}};
#else
  const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
  const glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
  const glm::vec3 e = a * h;
  return {c - e, c + e};
#endif
}

}  // namespace platform
