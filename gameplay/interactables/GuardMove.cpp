/*
 * Moves its own transform once the watched GuardGun reports a hit, reusing that class's sideways
 * patrol while a coroutine wears down the time left.
 */
#include "gameplay/interactables/GuardMove.h"

#include "gameplay/interactables/GuardGun.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

void GuardMove::Start() { speed = platform::Random::Range(speedMin, speedMax); }

void GuardMove::FixedUpdate() {
  GuardGun* g = guard.get();
  if (!g || !g->takeHit() || timeMove <= 0) return;
  const float step = platform::Time::fixedDeltaTime();
  platform::Transform& t = transform();
  GuardGun::Patrol(t, step, speed, dir, leftX, rightX);
  glm::vec3 p = t.position();
  p.z += speed * step;
  t.SetPosition(p);
  // What follows runs once, on the first moving step; a second coroutine would count timeMove down
  // twice as fast.
  if (autoRun) return;
  autoRun = true;
  if (anim) anim->SetBool("Run", true);
  StartCoroutine(IECountDown());
}

platform::Routine GuardMove::IECountDown() {
  // One second is taken at once, then one after each further second, down to 0.
  while (timeMove > 0) {
    // With timeMove 3 it reads 2 at once, 1 after one second and 0 after two, which ends the
    // movement.
    --timeMove;
    if (timeMove <= 0) break;
    co_await platform::WaitForSeconds(1);
  }
}

void GuardMove::RemapReferences(const platform::CloneMap& map) {
  anim = map.Remap(anim);
  guard = map.Remap(guard);
}

}  // namespace Brinehold::Skyvolt
