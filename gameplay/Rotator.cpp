/*
 * Turns its object a little each frame by multiplying a cached step quaternion onto the local
 * rotation, until the end-of-run event sets the flag that Update checks first.
 */
#include "gameplay/Rotator.h"

#include "core/EventDispatcherExtension.h"
#include "gameplay/EventDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

void Rotator::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(
      this, [this](EventDefine::OnEndGame) { _Rotator = true; }, false);
}

void Rotator::Update() {
  if (_Rotator) return;
  // Transform::Rotate about its own axes, with the step's turn remembered.
  const glm::vec3 step = direction * speed * platform::Time::deltaTime() * 100.0f;
  if (!hasTurn_ || step != lastStep_) {
    lastStep_ = step;
    stepTurn_ = platform::QuatFromEuler(step);
    hasTurn_ = true;
  }
  platform::Transform& t = transform();
  // The step multiplies on the right, so it turns about the object's own axes; on the left it
  // would turn about the parent's.
  t.SetLocalRotation(t.localRotation() * stepTurn_);
}

}  // namespace Brinehold::Skyvolt
