#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::Collider(const Collider& other) : Component(other), isTrigger(*this, other.isTrigger) {}

Collider::TriggerFlag& Collider::TriggerFlag::operator=(bool value) {
  value_ = value;
  if (owner_.world_) owner_.world_->TriggerChanged(owner_);
  return *this;
}

void Collider::ShapeChanged() {
  if (world_) world_->ShapeChanged(*this);
}

Collider::~Collider() {
  // Normally gone already (OnDisable runs before a component is freed); this covers a collider
  // freed some other way, with no calls into a half-destroyed object.
  if (world_) world_->Unregister(*this, /*quiet=*/true);
}

Bounds Collider::WorldBounds() const {
  if (world_)
    if (const Bounds* kept = world_->KeptBounds(*this)) return *kept;
  return BoundsUnder(transform());
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

}  // namespace platform
