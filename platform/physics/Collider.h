// Collider: the base of every collider component. A collider takes part in the physics world while
// it is enabled and its object is active in the hierarchy (it joins in OnEnable and leaves in
// OnDisable), provided the engine has a PhysicsWorld.
//
// Contacts are between world axis-aligned boxes (see WorldBounds). This engine has no solid
// collisions: only pairs where at least one collider is a trigger are reported, through
// OnTriggerEnter / OnTriggerStay / OnTriggerExit of every component of both objects (see
// PhysicsWorld for the exact rules). No Rigidbody is needed on either side.
#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/SweepAndPrune.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  Collider() = default;
  // A copy has the same settings and is not yet in any world.
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger = false;  // default false; true: reports contacts (with every other collider it meets)

  // The box in world space, from the object's transform (position, rotation, lossy scale).
  virtual Bounds WorldBounds() const = 0;
  // The Rigidbody on this object or its nearest parent that has one, or nullptr.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // The settings the world box is made from besides the transform (a box's centre and size), or
  // nulls when there are none. The world watches them (read once per step while registered), so
  // they must live as long as the collider.
  struct ShapeParts {
    const glm::vec3* a = nullptr;
    const glm::vec3* b = nullptr;
  };
  virtual ShapeParts Shape() const { return {}; }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;                         // the world it is registered with
  SweepAndPrune::ProxyId proxy_ = SweepAndPrune::kNoProxy;
  int contacts_ = 0;                                      // contacts it has in its world
};

}  // namespace platform
