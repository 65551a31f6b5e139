/*
 * Keeps the camera in the enabled list while it is enabled, stamps it with a growing number that
 * ranks equal priorities, and moves its transform after its targets.
 */
#include "platform/render/VirtualCamera.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/EnabledList.h"

namespace platform {

namespace {
uint64_t nextStamp = 1;
}

void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::Remove(this); }

void VirtualCamera::OnEnable() {
  EnabledList<VirtualCamera>::Add(this);
  MarkLive();
  // Makes the next pose jump to the goal instead of gliding from wherever the camera was left.
  placed_ = false;
}

void VirtualCamera::MarkLive() { stamp_ = nextStamp++; }

void VirtualCamera::UpdatePose(float dt) {
  Transform& t = transform();
  if (GameObject* f = follow.get()) {
    glm::vec3 goal = f->transform().position() + followOffset;
    if (damping > 0 && placed_) {
      float k = 1 - std::exp(-dt * 3 / damping);   // ~95% of the gap closed in `damping` seconds
      t.SetPosition(glm::mix(t.position(), goal, k));
    } else {
      t.SetPosition(goal);
    }
  }
  if (GameObject* l = lookAt.get()) {
    glm::vec3 d = l->transform().position() - t.position();
    // Closer than 0.1 mm there is no usable direction, so the rotation stays as it was.
    if (glm::dot(d, d) > 1e-8f) t.LookAt(l->transform().position());
  }
  placed_ = true;
}

}  // namespace platform
