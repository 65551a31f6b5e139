#include "gameplay/RunFowardCtrl.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

void RunFowardCtrl::SetTarget(const glm::vec3& target) {
  glm::vec3 offset = target - transform().position();
  float distance = glm::length(offset);
  direction = distance <= 1e-5f ? glm::vec3(0) : offset / distance;
}

void RunFowardCtrl::RunForward() {
  platform::Transform& t = transform();
  t.SetPosition(t.position() + direction * speed * platform::Time::fixedDeltaTime());
}

void RunFowardCtrl::SetSpeed(int perc, bool isMutiple) {
  if (isMutiple) {
    speed *= static_cast<float>(perc);
  } else if (perc != 0) {
    // A zero divisor would make the speed infinite; the speed zones never pass one.
    speed /= static_cast<float>(perc);
  }
}

void RunFowardCtrl::FixedUpdate() {
  if (autoRun) RunForward();
}

}  // namespace Brinehold::Skyvolt
