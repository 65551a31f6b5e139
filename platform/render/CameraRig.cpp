/*
 * Chooses one enabled VirtualCamera per frame and writes its pose, plus any kick, to this object
 * and its Camera. UpdateRig drives it all: it advances the kick, updates the virtual cameras,
 * compares the choice with live_ and starts a blend when they differ. SwitchTo only changes
 * priorities and stores a blend length, so its effect shows at the next UpdateRig.
 */
#include "platform/render/CameraRig.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/EnabledList.h"
#include "platform/render/VirtualCamera.h"

namespace platform {

VirtualCamera* CameraRig::ChooseLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : EnabledList<VirtualCamera>::Items()) {
    // Equal priorities go to the higher activation stamp.
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationStamp() > best->activationStamp()))
      best = v;
  }
  return best;
}

void CameraRig::SwitchTo(VirtualCamera& camera, float blend) {
  int top = camera.priority;
  // Raises only as far as needed: against others at 10 and 12, a camera at 5 becomes 13, and one
  // at 20 stays at 20. The new priority is permanent.
  for (VirtualCamera* v : EnabledList<VirtualCamera>::Items())
    if (v != &camera) top = std::max(top, v->priority + 1);
  camera.priority = top;
  camera.MarkLive();
  nextBlend_ = blend;
}

void CameraRig::OnEnable() { EnabledList<CameraRig>::Add(this); }
void CameraRig::OnDisable() { EnabledList<CameraRig>::Remove(this); }

VirtualCamera* CameraRig::liveCamera() const { return live_.get(); }

void CameraRig::Kick(const glm::vec3& offset, float seconds) {
  kick_ = offset;
  kickLength_ = std::max(seconds, 0.0f);
  kickElapsed_ = 0;
}

glm::vec3 CameraRig::kickOffset() const {
  if (kickLength_ <= 0 || kickElapsed_ >= kickLength_) return glm::vec3(0);
  // Two swings that die away: full at once, zero at the end.
  const float k = kickElapsed_ / kickLength_;
  const float fall = (1 - k) * (1 - k);
  // A quarter of the way through, the cosine is -1 and fall is 0.5625, so the camera stands at
  // -0.5625 times the kick.
  return kick_ * fall * std::cos(k * 2.0f * 6.2831853f);
}

float CameraRig::blendProgress() const {
  if (!blending_ || blendLength_ <= 0) return 1;
  return std::clamp(blendElapsed_ / blendLength_, 0.0f, 1.0f);
}

void CameraRig::UpdateRig(float dt) {
  if (kickLength_ > 0) kickElapsed_ += dt;
  // Poses must be current before the choice, as the chosen one is read below in the same frame.
  for (VirtualCamera* v : EnabledList<VirtualCamera>::Items()) v->UpdatePose(dt);
  VirtualCamera* chosen = ChooseLive();
  Camera* camera = GetComponent<Camera>();
  Transform& t = transform();
  if (chosen != live_.get()) {
    bool first = !taken_;
    float length = nextBlend_ >= 0 ? nextBlend_ : blendTime;
    // The override serves one change only; later ones use blendTime again.
    nextBlend_ = -1;
    live_ = chosen;
    if (chosen && !first && length > 0) {
      blending_ = true;
      blendElapsed_ = 0;
      blendLength_ = length;
      fromPosition_ = t.position();
      fromRotation_ = t.rotation();
      fromFov_ = camera ? camera->fieldOfView : 60;
    } else {
      blending_ = false;
    }
    if (chosen) taken_ = true;
  }
  VirtualCamera* v = live_.get();
  // With no virtual camera enabled, the camera stays where it was last put.
  if (!v) return;
  // The kick moves the camera off its pose (not the pose itself), so it leaves no trace behind.
  const glm::vec3 kick = kickOffset();
  glm::vec3 toPosition = v->transform().position();
  glm::quat toRotation = v->transform().rotation();
  float toFov = v->fieldOfView;
  if (blending_) {
    blendElapsed_ += dt;
    float k = blendProgress();
    // Smoothstep: k = 0.25 gives about 0.156, and k = 0.5 gives 0.5.
    float eased = k * k * (3 - 2 * k);
    t.SetPosition(glm::mix(fromPosition_, toPosition, eased) + kick);
    t.SetRotation(glm::slerp(fromRotation_, toRotation, eased));
    if (camera) camera->fieldOfView = fromFov_ + (toFov - fromFov_) * eased;
    if (k >= 1) blending_ = false;
  } else {
    t.SetPosition(toPosition + kick);
    t.SetRotation(toRotation);
    if (camera) camera->fieldOfView = toFov;
  }
}

}  // namespace platform
