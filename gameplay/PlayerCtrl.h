// PlayerCtrl: the player's root. It switches steering and the forward run on and off with the run's
// events, drives the drag each frame and the forward motor each physics step, and performs the
// knock-back jump the plane group asks for. Its children are the plane group (MachineCollector) and
// the drone group (DroneCollector).
#pragma once

#include <glm/glm.hpp>

#include "gameplay/EventDefine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Brinehold::Skyvolt {

class DragMovementCtrl;
class DroneCollector;
class MachineCollector;
class RunFowardCtrl;

class PlayerCtrl : public platform::Component {
 public:
  static constexpr float KnockBackDistance = 2;  // units the knock-back jump moves the player back
  static constexpr float KnockBackHeight = 2;    // units, the jump's height

  platform::Handle<MachineCollector> machineCollector;  // the plane group; set in the scene
  platform::Handle<DroneCollector> droneCollector;       // the drone group; set in the scene (may be empty)
  platform::Handle<DragMovementCtrl> dragCtrl;           // steering, taken from this object on creation
  platform::Handle<RunFowardCtrl> runForwardCtrl;        // forward motion, taken from this object on creation
  bool autoRun = true;    // forward motion allowed without a drag
  bool dragable = false;  // steering accepted
  bool playing = false;   // the run is on and not paused

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void OnStartGame();
  void OnGamePause(EventDefine::OnGamePause e);
  void OnEndGame(EventDefine::OnEndGame e);
  void OnSpeedChanged(EventDefine::OnSpeedChanged e);
  // The knock-back: steering off, the player jumps 2 units back (height 2) over `duration` seconds
  // while the forward run goes on, then steering resumes from where the finger and plane are.
  void BeDefense(float duration);
  void SetDragEnable(bool enable) { dragable = enable; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Routine IEKnockBack(float duration);

  platform::RoutineId knockBack_ = 0;  // the running knock-back jump, 0 when none
};

}  // namespace Brinehold::Skyvolt
