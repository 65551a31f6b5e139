// ShapeVector: a collider setting made of three floats (a box's centre or its size, metres in the
// object's local space) that tells its collider whenever it is assigned, so that the physics world
// takes the collider's box again at the next step instead of comparing every box at every step.
//
// Read it as a glm::vec3: it converts to one, `value()` gives one (for glm's functions:
// `glm::abs(box.size.value())`), arithmetic with vectors and numbers gives glm::vec3s and `==`
// compares with vectors. Read one axis as `box.size.x`. Change it as a whole: `box.size = {1, 2, 1}`,
// `box.center += offset`, `box.size *= 2`. A single axis cannot be assigned (that write would go
// unseen): write `box.size = {box.size.x, 2, box.size.z}`.
#pragma once

#include <glm/glm.hpp>

namespace platform {

class Collider;

class ShapeVector {
 public:
  // One axis, read-only: converts to float.
  class Axis {
   public:
    Axis(const Axis&) = default;
    Axis& operator=(const Axis&) = delete;
    operator float() const { return value_; }

   private:
    friend class ShapeVector;
    explicit Axis(float value) : value_(value) {}
    float value_;
  };

  ShapeVector(Collider& owner, const glm::vec3& value) : x(value.x), y(value.y), z(value.z), owner_(owner) {}
  ShapeVector(const ShapeVector&) = delete;

  ShapeVector& operator=(const glm::vec3& value);
  ShapeVector& operator=(const ShapeVector& other) { return *this = other.value(); }
  ShapeVector& operator+=(const glm::vec3& v) { return *this = value() + v; }
  ShapeVector& operator-=(const glm::vec3& v) { return *this = value() - v; }
  ShapeVector& operator*=(const glm::vec3& v) { return *this = value() * v; }
  ShapeVector& operator*=(float s) { return *this = value() * s; }
  ShapeVector& operator/=(const glm::vec3& v) { return *this = value() / v; }
  ShapeVector& operator/=(float s) { return *this = value() / s; }

  glm::vec3 value() const { return {x.value_, y.value_, z.value_}; }
  operator glm::vec3() const { return value(); }

  Axis x, y, z;

  friend glm::vec3 operator-(const ShapeVector& a) { return -a.value(); }
#define SKYVOLT_SHAPE_VECTOR_OPERATOR(op)                                                              \
  friend glm::vec3 operator op(const ShapeVector& a, const ShapeVector& b) { return a.value() op b.value(); } \
  friend glm::vec3 operator op(const ShapeVector& a, const glm::vec3& b) { return a.value() op b; }          \
  friend glm::vec3 operator op(const glm::vec3& a, const ShapeVector& b) { return a op b.value(); }          \
  friend glm::vec3 operator op(const ShapeVector& a, float b) { return a.value() op b; }                     \
  friend glm::vec3 operator op(float a, const ShapeVector& b) { return a op b.value(); }
  SKYVOLT_SHAPE_VECTOR_OPERATOR(+)
  SKYVOLT_SHAPE_VECTOR_OPERATOR(-)
  SKYVOLT_SHAPE_VECTOR_OPERATOR(*)
  SKYVOLT_SHAPE_VECTOR_OPERATOR(/)
#undef SKYVOLT_SHAPE_VECTOR_OPERATOR
  friend bool operator==(const ShapeVector& a, const ShapeVector& b) { return a.value() == b.value(); }
  friend bool operator==(const ShapeVector& a, const glm::vec3& b) { return a.value() == b; }
  friend bool operator==(const glm::vec3& a, const ShapeVector& b) { return a == b.value(); }
  friend bool operator!=(const ShapeVector& a, const ShapeVector& b) { return !(a == b); }
  friend bool operator!=(const ShapeVector& a, const glm::vec3& b) { return !(a == b); }
  friend bool operator!=(const glm::vec3& a, const ShapeVector& b) { return !(a == b); }

 private:
  Collider& owner_;
};

}  // namespace platform
