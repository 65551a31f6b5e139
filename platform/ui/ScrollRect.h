// ScrollRect: a scroll view. Its own rectangle is the viewport (it clips what lies below it, for
// drawing and for touches); dragging moves `content` within it, kept so that the content never
// leaves a gap at either end (content smaller than the viewport stays at its start).
// With inertia, the content glides on after a release at the drag's speed, slowing by
// decelerationRate each second (0.135: to 13.5% after one second), and stops at the bounds.
// normalizedPosition: 0..1 per axis (x 0 = left edge shown, y 1 = top shown).
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Watched.h"

namespace platform {

class GameObject;
class RectTransform;

class ScrollRect : public Component, public PointerHandler {
 public:
  Watched<Handle<GameObject>> content;
  Watched<bool> horizontal = false;
  Watched<bool> vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;

  bool HandlesPress() const override { return false; }
  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override { dragging_ = false; }

  bool isDragging() const { return dragging_; }
  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  // Keeps the content within bounds (the UI calls it each layout pass).
  void Clamp();
  // Glides after a release (the UI calls it once a frame with the unscaled frame time).
  void Glide(float deltaTime);
  glm::vec2 velocity() const { return velocity_; }   // canvas units per second
  void StopMovement() { velocity_ = glm::vec2(0); }

 private:
  RectTransform* ContentRect() const;
  bool dragging_ = false;
  glm::vec2 velocity_{0};
  float dragFrameTime_ = 0;   // frame time when the last drag step came
};

}  // namespace platform
