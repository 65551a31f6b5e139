// CameraRig: sits with the Camera and moves it to the live VirtualCamera each frame (after every
// LateUpdate). When the live one changes, the camera blends from where it is to the new one over
// blendTime seconds of game time (smooth in and out), position, rotation and field of view; a
// change during a blend starts a new blend from the current pose. The first live camera is taken
// at once. A kick jolts the camera off that pose and lets it spring back (a hit felt on screen).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {

class VirtualCamera;

class CameraRig : public Component {
 public:
  float blendTime = 1.0f;                 // seconds (default 1)

  // Makes `camera` live by raising its priority above every other (blend: seconds, < 0 = blendTime).
  void SwitchTo(VirtualCamera& camera, float blend = -1);
  VirtualCamera* liveCamera() const;
  // Jolts the camera by `offset` (metres, world axes), swinging back and forth around its pose and
  // settling back onto it over `seconds` of game time. A new kick replaces one still running.
  void Kick(const glm::vec3& offset, float seconds = 0.35f);
  // Where the kick has the camera now, relative to its pose (zero when none runs).
  glm::vec3 kickOffset() const;
  bool isBlending() const { return blending_; }
  // 0..1 through the current blend (1 when not blending).
  float blendProgress() const;

  void OnEnable() override;
  void OnDisable() override;
  // Called by the Renderer once per frame.
  void UpdateRig(float deltaTime);

 private:
  VirtualCamera* ChooseLive() const;

  Handle<VirtualCamera> live_;
  bool blending_ = false;
  bool taken_ = false;                    // a live camera has been followed before
  float blendElapsed_ = 0, blendLength_ = 0, nextBlend_ = -1;
  glm::vec3 fromPosition_{0};
  glm::quat fromRotation_{1, 0, 0, 0};
  float fromFov_ = 60;
  glm::vec3 kick_{0};
  float kickLength_ = 0, kickElapsed_ = 0;
};

}  // namespace platform
