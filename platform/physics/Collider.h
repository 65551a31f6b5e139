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

  // Whether it reports contacts (with every other collider it meets); default false. Read and
  // assign it as a bool; a change takes effect at the next physics step. Assigning tells the world,
  // which keeps the flags of its colliders side by side for the pair filter.
  class TriggerFlag {
   public:
    explicit TriggerFlag(Collider& owner, bool value = false) : owner_(owner), value_(value) {}
    TriggerFlag(const TriggerFlag&) = delete;
    TriggerFlag& operator=(const TriggerFlag& other) { return *this = static_cast<bool>(other); }
    TriggerFlag& operator=(bool value);
    operator bool() const { return value_; }

   private:
    Collider& owner_;
    bool value_;
  };
  TriggerFlag isTrigger{*this};

  // The box in world space, from the object's transform (position, rotation, lossy scale). While
  // neither the transform (nor a parent) nor the box changed since the world last took it, this
  // is the box the world keeps, which is the same.
  Bounds WorldBounds() const;
  // The same box, always worked out from the transform now (what WorldBounds must equal).
  Bounds FreshWorldBounds() const { return BoundsUnder(transform()); }
  // The Rigidbody on this object or its nearest parent that has one, or nullptr.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // The box in world space under `transform`, which is the collider's own.
  virtual Bounds BoundsUnder(const Transform& transform) const = 0;

 private:
  friend class PhysicsWorld;
  friend class ShapeVector;
  // A setting its world box is made from (besides the transform) was assigned.
  void ShapeChanged();
  PhysicsWorld* world_ = nullptr;                         // the world it is registered with
  SweepAndPrune::ProxyId proxy_ = SweepAndPrune::kNoProxy;
};

}  // namespace platform
