// MoveDirection: a road object that wakes up when the player comes within distanceZ of it, then runs
// forward along +z (and sideways between leftX and rightX when a bound is positive) until the player
// catches up with it; after that it stands still for good. The player's position is sampled at most
// twice a second.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class PlayerCtrl;

class MoveDirection : public platform::Component {
 public:
  enum class States { Idle = 0, Run = 1 };
  static constexpr float SampleInterval = 0.5f;  // seconds between samples of the player's position

  float speed = 0;                     // units per second forward, also sideways; set in the scene
  float distanceZ = 0;                 // wake-up distance ahead of the player; set in the scene
  float leftX = -2.5f, rightX = 2.5f;  // sideways bounds
  platform::Handle<PlayerCtrl> _player;  // found in the scene at the first run
  glm::vec3 playerPos{0};              // last sampled player position
  float _lastUpdatePos = -1;           // game time of the last sample, -1 before the first
  int dir = 1;                         // sideways direction
  bool autoRun = false;                // moving now
  bool move = false;                   // has ever moved
  States state = States::Idle;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void SamplePlayer();
  void EnterRun();
  void LeaveRun();
};

}  // namespace Brinehold::Skyvolt
