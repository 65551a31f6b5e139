// Rigidbody: a body that the physics world moves. Every physics step a non-kinematic body gets
// gravity (when useGravity), the forces added since the last step, and drag; then its object's world
// position and rotation follow its velocities. A kinematic body is left where game code puts it
// (forces on it are dropped). Bodies do not collide with anything: contacts are triggers only.
//
// The body moves its own object's transform; a body under a parent that moves too inherits that
// motion on top (parents are not simulated).
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

namespace platform {

class PhysicsWorld;

enum class ForceMode {
  Force,           // newtons: changes velocity by force / mass * step
  Acceleration,    // m/s^2: changes velocity by acceleration * step, whatever the mass
  Impulse,         // newton-seconds: changes velocity by impulse / mass at once
  VelocityChange,  // m/s: changes velocity by this at once
};

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  // A copy has the same settings and velocities and is not yet in any world.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  glm::vec3 velocity{0.0f};         // m/s, world space; default 0
  glm::vec3 angularVelocity{0.0f};  // radians/s about the world axes; default 0
  float mass = 1.0f;                // kg; default 1 (values <= 0 count as 0.0001)
  float drag = 0.0f;                // 1/s: linear velocity loses drag * step of itself per step; default 0
  float angularDrag = 0.05f;        // 1/s: the same for the angular velocity; default 0.05
  bool useGravity = true;           // default true
  bool isKinematic = false;         // default false: true leaves it to game code

  // Adds a force for the next physics step (see ForceMode).
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  // A blast from `position`: pushes the body along the line from the blast to its position with
  // `force` scaled down linearly by the distance from the blast to the nearest point of the body's
  // collider (full at the centre, nothing at `radius` and beyond; radius <= 0 means no fall-off).
  // upwardsModifier lowers the blast centre by that many metres for the direction only, which lifts
  // the push. A body at the blast centre is pushed straight up.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  void Integrate(float step, const glm::vec3& gravity);

  PhysicsWorld* world_ = nullptr;
  int index_ = -1;                       // slot in the world's list
  glm::vec3 pendingForce_{0.0f};         // newtons for the next step (Force mode)
  glm::vec3 pendingAcceleration_{0.0f};  // m/s^2 for the next step
};

}  // namespace platform
