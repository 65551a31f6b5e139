/*
 * Waits for the player to come near, then moves along z at a fixed speed while steering sideways
 * to hold its distance, until the run ends. Update samples the player and decides when to start;
 * FixedUpdate does the moving while autoRun is set. The two flags hold the history: neither set
 * means waiting, both mean running, and move alone means stopped for good.
 */
#include "gameplay/ScoreBoard.h"

#include "core/EventDispatcherExtension.h"
#include "gameplay/PlayerCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

void ScoreBoard::Start() {
  _player = platform::Object::FindObjectOfType<PlayerCtrl>();
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(this, &ScoreBoard::OnEndGame, false);
}

void ScoreBoard::OnEndGame(EventDefine::OnEndGame) { autoRun = false; }

void ScoreBoard::SamplePlayer() {
  // The player's object is looked at twice a second, not every frame; the position read from it is
  // always the current one.
  const float now = platform::Time::time();
  // The negative start value makes the first call sample at once.
  if (_lastUpdatePos >= 0 && now - _lastUpdatePos < SampleInterval) return;
  _lastUpdatePos = now;
  playerPos = _player ? &_player->gameObject() : nullptr;
}

void ScoreBoard::Update() {
  if (move && !autoRun) return;  // it ran and stopped: it stays where it is
  SamplePlayer();
  switch (state) {
    case States::Idle:
      // With distanceZ 10 and the marker at z 50, it starts once the player reaches z 40; a player
      // already past the marker passes the test too.
      if (playerPos && !autoRun && !move &&
          distanceZ >= transform().position().z - playerPos->transform().position().z)
        ChangeState(States::Run);
      break;
    case States::Run:
      if (!autoRun) ChangeState(States::Idle);
      break;
  }
}

void ScoreBoard::ChangeState(States next) {
  if (state == States::Run) autoRun = false;
  state = next;
  if (state == States::Run) autoRun = move = true;
}

void ScoreBoard::FixedUpdate() {
  if (!autoRun) return;
  const float step = platform::Time::fixedDeltaTime();
  glm::vec3 pos = transform().position();
  if (playerPos) {
    // At a gap of 2 the marker steps right, at 1 it steps left, and from 1.3 to 1.5 its x stays
    // put. Without a player it moves along z only.
    const float gap = playerPos->transform().position().x - pos.x;
    if (gap > KeepLeftMax) pos.x += speedX * step;
    if (gap < KeepLeftMin) pos.x -= speedX * step;
  }
  pos.z += speedZ * step;
  transform().SetPosition(pos);
}

void ScoreBoard::PlayVFX() {
  if (!vfx) return;
  vfx->gameObject().SetActive(true);
  vfx->Play();
}

void ScoreBoard::RemapReferences(const platform::CloneMap& map) { vfx = map.Remap(vfx); }

}  // namespace Brinehold::Skyvolt
