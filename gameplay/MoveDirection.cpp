/*
 * Moves a road object in two halves: Update samples the player and switches the state, and
 * FixedUpdate moves the object while autoRun is set. autoRun and move go up together, but move
 * stays up, so the run happens once.
 */
#include "gameplay/MoveDirection.h"

#include "gameplay/PlayerCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

void MoveDirection::Start() { _player = platform::Object::FindObjectOfType<PlayerCtrl>(); }

void MoveDirection::SamplePlayer() {
  PlayerCtrl* player = _player.get();
  if (!player) return;
  float now = platform::Time::time();
  if (_lastUpdatePos >= 0 && now - _lastUpdatePos < SampleInterval) return;
  _lastUpdatePos = now;
  playerPos = player->transform().position();
}

void MoveDirection::Update() {
  if (move && !autoRun) return;  // it has run and stopped: it never wakes again
  if (!_player) return;          // no player in this scene: nothing to wake up for
  SamplePlayer();
  float ownZ = transform().position().z;
  switch (state) {
    case States::Idle:
      // With distanceZ 20 and the object at z 100, the run starts once the sampled player z
      // reaches 80.
      if (distanceZ >= ownZ - playerPos.z && !autoRun && !move) EnterRun();
      break;
    case States::Run:
      if (playerPos.z >= ownZ) LeaveRun();
      break;
  }
}

void MoveDirection::EnterRun() {
  state = States::Run;
  autoRun = move = true;
}

void MoveDirection::LeaveRun() {
  state = States::Idle;
  autoRun = false;
}

void MoveDirection::FixedUpdate() {
  if (!autoRun) return;
  platform::Transform& t = transform();
  glm::vec3 p = t.position();
  float step = platform::Time::fixedDeltaTime();
  if (leftX > 0 || rightX > 0) {
    p.x += step * speed * static_cast<float>(dir);
    // Testing dir as well keeps an object that is still outside the bound from flipping again on
    // the next step.
    if ((dir > 0 && p.x > rightX) || (dir < 0 && p.x < leftX)) dir = -dir;
  }
  p.z += speed * step;
  t.SetPosition(p);
}

}  // namespace Brinehold::Skyvolt
