// AInteractable: the base of every road object that takes trigger contacts. It owns nothing but a
// cached reference to the box collider on its own object; whether the object is "live" is simply
// whether that collider is enabled.
//
// Every one in existence is listed (All), so whatever looks over the road (the autopilot) reads the
// road objects directly instead of walking the scene for them.
#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/interactables/IInteractable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/physics/BoxCollider.h"

namespace Brinehold::Skyvolt {

class AInteractable : public platform::Component, public IInteractable {
 public:
  AInteractable();
  // A copy looks its own collider up again (the cached one belongs to the original).
  AInteractable(const AInteractable& other);
  AInteractable& operator=(const AInteractable&) = delete;
  ~AInteractable() override;

  // Every AInteractable that exists, templates and inactive objects included (callers check
  // gameObject().activeInHierarchy()), in no fixed order. Main thread only, like the engine.
  static const std::vector<AInteractable*>& All();

  glm::vec3 halfSize{0.0f};  // metres: half the box size, set when the collider is first looked up

  // The box collider of this object, looked up on first use (null when the object has none).
  platform::BoxCollider* BoxCollider() {
    if (platform::BoxCollider* box = boxCollider.get()) return box;
    return LookUpBoxCollider();
  }
  // True while the box collider exists and is enabled.
  bool IsInteractEnable() {
    platform::BoxCollider* box = BoxCollider();
    return box && box->enabled();
  }

  // Sets the box size (metres, local space) and recomputes halfSize.
  virtual void SetColliderSize(const glm::vec3& newSize);
  // Base: nothing.
  void OnInteract(IInteractable* other) override;
  // Switch the box collider on / off.
  void EnableInteract() override;
  void DisableInteract() override;
  // Switches the object off and destroys it (at the end of the frame).
  virtual void RemoveSelf();

  // Schedules RemoveSelf by name ("RemoveSelf") after `delaySeconds` of game time.
  void InvokeRemoveSelf(float delaySeconds);

 private:
  void Enlist();
  platform::BoxCollider* LookUpBoxCollider();

  platform::Handle<platform::BoxCollider> boxCollider;  // cached on first use
  std::size_t listed_ = 0;                               // its place in All()
};

}  // namespace Brinehold::Skyvolt
