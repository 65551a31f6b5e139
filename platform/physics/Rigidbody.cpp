/*
 * Forces and accelerations gather in two pending sums until Integrate turns them into velocity and
 * moves the transform, while impulses and velocity changes alter velocity at once.
 * AddExplosionForce works out a scaled push and hands it to AddForce. Kinematic bodies take no
 * pushes and are not moved here.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
// The floor keeps divisions by mass finite; zero, negative and NaN masses all give 0.0001.
float SafeMass(float m) { return m > 0.0001f ? m : 0.0001f; }
}  // namespace

// The pending sums and world_ are not copied.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic) {}

Rigidbody::~Rigidbody() {
  if (world_) world_->Unregister(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: velocity += force / SafeMass(mass); break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (isKinematic) return;
  const glm::vec3 bodyPos = transform().position();
  // Distance to the nearest point of the body's shape when it has a collider, else to its centre.
  float distance = glm::length(bodyPos - position);
  if (auto* collider = GetComponent<Collider>()) distance = glm::length(collider->WorldBounds().ClosestPoint(position) - position);
  float scale = 1.0f;
  // Linear falloff: radius 10 at distance 4 gives 0.6. A radius of zero or less means full force
  // at any distance.
  if (radius > 0) {
    if (distance >= radius) return;
    scale = 1.0f - distance / radius;
  }
  // Lowering the origin tilts the push upwards; the falloff above still uses the real position.
  glm::vec3 from = position - glm::vec3(0, upwardsModifier, 0);
  glm::vec3 dir = bodyPos - from;
  float len = glm::length(dir);
  dir = len > 1e-6f ? dir / len : glm::vec3(0, 1, 0);
  AddForce(dir * (force * scale), mode);
}

void Rigidbody::Integrate(float step, const glm::vec3& gravity) {
  if (isKinematic) {
    // Dropped so that old pushes don't act if the body stops being kinematic.
    pendingForce_ = pendingAcceleration_ = glm::vec3(0.0f);
    return;
  }
  glm::vec3 accel = pendingForce_ / SafeMass(mass) + pendingAcceleration_;
  if (useGravity) accel += gravity;
  pendingForce_ = pendingAcceleration_ = glm::vec3(0.0f);
  // Velocity changes before position: from rest, gravity -9.81 over 0.02 s gives -0.1962, which
  // already moves this step.
  velocity += accel * step;
  // Clamped at zero, as drag * step above 1 would reverse the motion.
  velocity *= std::max(0.0f, 1.0f - drag * step);
  angularVelocity *= std::max(0.0f, 1.0f - angularDrag * step);

  Transform& t = transform();
  t.SetPosition(t.position() + velocity * step);
  float w = glm::length(angularVelocity);
  if (w > 1e-6f) {
    // Angular velocity is in radians per second; multiplying on the left turns about world axes.
    glm::quat spin = glm::angleAxis(w * step, angularVelocity / w);
    t.SetRotation(spin * t.rotation());
  }
}

}  // namespace platform
