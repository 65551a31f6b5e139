#include "gameplay/MoveHorizontal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

void MoveHorizontal::Start() { speed = platform::Random::Range(speedMin, speedMax); }

void MoveHorizontal::FixedUpdate() {
  if (!autoRun) return;
  platform::Transform& t = transform();
  glm::vec3 p = t.position();
  p.x += platform::Time::fixedDeltaTime() * speed * static_cast<float>(dir);
  // The overshoot is kept: the object turns one step past the bound, as the designers tuned it.
  if ((dir > 0 && p.x > rightX) || (dir < 0 && p.x < leftX)) dir = -dir;
  t.SetPosition(p);
}

}  // namespace Brinehold::Skyvolt
