// ScoreBoard: the high-score marker that stands beside the pillar row of the player's best result.
// It waits until the plane comes within distanceZ of it, then travels along the road at speedZ,
// keeping 1.3 to 1.5 units to the plane's left, and stops for good when the run ends.
#pragma once

#include "gameplay/EventDefine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

namespace Brinehold::Skyvolt {

class PlayerCtrl;

class ScoreBoard : public platform::Component {
 public:
  enum class States { Idle = 0, Run = 1 };

  static constexpr float SampleInterval = 0.5f;  // seconds of scene time between looks at the player
  static constexpr float KeepLeftMin = 1.3f;     // metres: nearest it keeps to the player's left
  static constexpr float KeepLeftMax = 1.5f;     // metres: farthest

  platform::Handle<platform::ParticleSystem> vfx;  // burst played by PlayVFX; may be empty
  float speedZ = 0;       // metres per second along the road once running; set in the template
  float speedX = 0;       // metres per second sideways while keeping to the player's left
  float distanceZ = 0;    // metres ahead of the player at which it starts running
  platform::Handle<PlayerCtrl> _player;                // found at first run; may stay empty
  platform::Handle<platform::GameObject> playerPos;    // the player's object, refreshed at most every 0.5 s
  float _lastUpdatePos = -1;                           // scene time of the last sampling; -1 = never
  bool autoRun = false;   // moving along the road this step
  bool move = false;      // it has started running (once stopped it never wakes again)
  States state = States::Idle;

  // Finds the PlayerCtrl and listens for the end of the run.
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // The end of the run: autoRun off, so the marker stops where it is.
  void OnEndGame(EventDefine::OnEndGame e);
  // Switches vfx on and plays it.
  void PlayVFX();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void SamplePlayer();
  void ChangeState(States next);
};

}  // namespace Brinehold::Skyvolt
