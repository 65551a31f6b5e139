// VirtualCamera: one way of framing the scene (the running view, the goal view). The CameraRig
// on the real camera follows the live one: the enabled virtual camera on an active object with
// the highest priority (ties: the one made live most recently). Switching one object off and
// another on makes the rig blend between them.
// Its pose: following `follow` at followOffset (world axes), smoothed over `damping` seconds,
// else its own transform; looking at `lookAt` when set, else its own rotation. It writes that pose
// to its own transform.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Handle<GameObject> follow;
  Handle<GameObject> lookAt;
  glm::vec3 followOffset{0, 6, -10};   // metres from the followed object
  float damping = 0;                   // seconds to close most of a gap; 0 = rigid
  float fieldOfView = 60;              // degrees

  void OnEnable() override;
  void OnDisable() override;
  // Moves to this frame's pose (the rig calls it once per frame).
  void UpdatePose(float deltaTime);
  uint64_t activationStamp() const { return stamp_; }
  // Makes it the most recent among equal priorities.
  void MarkLive();

 private:
  uint64_t stamp_ = 0;
  bool placed_ = false;
};

}  // namespace platform
