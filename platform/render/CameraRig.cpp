#include "platform/render/CameraRig.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/EnabledList.h"
#include "platform/render/VirtualCamera.h"

namespace platform {

VirtualCamera* CameraRig::ChooseLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : EnabledList<VirtualCamera>::Items()) {
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activationStamp() > best->activationStamp()))
      best = v;
  }
  return best;
}

void CameraRig::SwitchTo(VirtualCamera& camera, float blend) {
  int top = camera.priority;
  for (VirtualCamera* v : EnabledList<VirtualCamera>::Items())
    if (v != &camera) top = std::max(top, v->priority + 1);
  camera.priority = top;
  camera.MarkLive();
  nextBlend_ = blend;
}

void CameraRig::OnEnable() { EnabledList<CameraRig>::Add(this); }
void CameraRig::OnDisable() { EnabledList<CameraRig>::Remove(this); }

VirtualCamera* CameraRig::liveCamera() const { return live_.get(); }

float CameraRig::blendProgress() const {
  if (!blending_ || blendLength_ <= 0) return 1;
  return std::clamp(blendElapsed_ / blendLength_, 0.0f, 1.0f);
}

void CameraRig::UpdateRig(float dt) {
  for (VirtualCamera* v : EnabledList<VirtualCamera>::Items()) v->UpdatePose(dt);
  VirtualCamera* chosen = ChooseLive();
  Camera* camera = GetComponent<Camera>();
  Transform& t = transform();
  if (chosen != live_.get()) {
    bool first = !taken_;
    float length = nextBlend_ >= 0 ? nextBlend_ : blendTime;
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
  if (!v) return;
  glm::vec3 toPosition = v->transform().position();
  glm::quat toRotation = v->transform().rotation();
  float toFov = v->fieldOfView;
  if (blending_) {
    blendElapsed_ += dt;
    float k = blendProgress();
    float eased = k * k * (3 - 2 * k);
    t.SetPosition(glm::mix(fromPosition_, toPosition, eased));
    t.SetRotation(glm::slerp(fromRotation_, toRotation, eased));
    if (camera) camera->fieldOfView = fromFov_ + (toFov - fromFov_) * eased;
    if (k >= 1) blending_ = false;
  } else {
    t.SetPosition(toPosition);
    t.SetRotation(toRotation);
    if (camera) camera->fieldOfView = toFov;
  }
}

}  // namespace platform
