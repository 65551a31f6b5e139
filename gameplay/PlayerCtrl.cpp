/*
 * Gates the player's motion with two flags that the run's events set: `playing` lets input be
 * read, and `dragable` lets it steer. Update passes input to the drag component and FixedUpdate
 * steps the forward motor, so both stand still until OnStartGame. A knock-back clears only
 * `dragable`, so input is still read and, with autoRun on, the run goes on until the routine hands
 * steering back.
 */
#include "gameplay/PlayerCtrl.h"

#include <cmath>

#include "core/EventDispatcherExtension.h"
#include "gameplay/DragMovementCtrl.h"
#include "gameplay/DroneCollector.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/RunFowardCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

using Zelk::EventDispatcherExtension;

void PlayerCtrl::Awake() {
  dragCtrl = GetComponent<DragMovementCtrl>();
  runForwardCtrl = GetComponent<RunFowardCtrl>();
}

void PlayerCtrl::Start() {
  EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, &PlayerCtrl::OnStartGame, false);
  EventDispatcherExtension::AddListener<EventDefine::OnGamePause>(this, &PlayerCtrl::OnGamePause, false);
  EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(this, &PlayerCtrl::OnEndGame, false);
  EventDispatcherExtension::AddListener<EventDefine::OnSpeedChanged>(this, &PlayerCtrl::OnSpeedChanged, true);

  if (MachineCollector* planes = machineCollector.get()) {
    planes->gameObject().SetActive(true);
    // The callback holds a handle, not a bare `this`, so a call that comes after the player is
    // gone does nothing.
    planes->SetBeDefenseCallback([self = platform::Handle<PlayerCtrl>(this)](float duration) {
      if (self) self->BeDefense(duration);
    });
    planes->SetDroneFollowing(droneCollector.get());
  }
}

void PlayerCtrl::Update() {
  if (!playing) return;
  DragMovementCtrl* drag = dragCtrl.get();
  if (!drag) return;
  drag->UpdateInput();
  // Input is read even while steering is off; only the movement waits for `dragable`.
  if (dragable) drag->UpdateDraging();
}

void PlayerCtrl::FixedUpdate() {
  if (playing && (autoRun || dragable))
    if (RunFowardCtrl* motor = runForwardCtrl.get()) motor->RunForward();
}

void PlayerCtrl::OnStartGame() {
  dragable = playing = true;
  if (MachineCollector* planes = machineCollector.get()) planes->StartFireAll();
}

void PlayerCtrl::OnGamePause(EventDefine::OnGamePause e) {
  playing = dragable = !e.isPause;
  // Resets the drag on pause and on resume alike, so that a finger moved in between does not count
  // as steering.
  if (DragMovementCtrl* drag = dragCtrl.get()) drag->ResetPos();
  if (MachineCollector* planes = machineCollector.get()) {
    if (playing) planes->StartFireAll();
    else planes->StopFireAll();
  }
}

void PlayerCtrl::OnEndGame(EventDefine::OnEndGame) { dragable = playing = false; }

void PlayerCtrl::OnSpeedChanged(EventDefine::OnSpeedChanged e) {
  RunFowardCtrl* motor = runForwardCtrl.get();
  // The sign picks the operation: 2 doubles the speed, -2 halves it and so undoes a 2. Zero is
  // ignored, as it would end in a division by zero.
  if (!motor || e.perc == 0) return;
  if (e.perc > 0) motor->speed *= static_cast<float>(e.perc);
  else motor->speed /= static_cast<float>(-e.perc);
}

void PlayerCtrl::BeDefense(float duration) {
  dragable = false;
  // A second knock-back replaces the first, so two routines never move the player at once; the new
  // jump starts from wherever the old one left it.
  if (knockBack_) StopCoroutine(knockBack_);
  knockBack_ = StartCoroutine(IEKnockBack(duration));
  // An inactive player cannot run routines: end the knock-back at once rather than lock steering.
  if (!knockBack_) {
    if (DragMovementCtrl* drag = dragCtrl.get()) drag->ResetPos();
    dragable = true;
  }
}

// The jump is applied as a change of position per frame, so the forward motor keeps adding its own
// motion underneath it: the plane loses KnockBackDistance on top of its run.
platform::Routine PlayerCtrl::IEKnockBack(float duration) {
  platform::Transform& t = transform();
  const float startY = t.position().y;
  // Offset from the start at progress k. From a height of 1, k = 0.5 gives y = -0.5 + 2 = 1.5 and
  // z = -1; k = 1 gives y = -1 and z = -2, which is ground level.
  auto offsetAt = [&](float k) {
    float y = -startY * k + KnockBackHeight * 4.0f * k * (1.0f - k);  // down to y = 0, arching up
    return glm::vec3(0, y, -KnockBackDistance * k);
  };
  float elapsed = 0;
  glm::vec3 applied(0);
  while (elapsed < duration) {
    co_await platform::NextFrame();
    elapsed += platform::Time::deltaTime();
    glm::vec3 wanted = offsetAt(std::fmin(elapsed / duration, 1.0f));
    // Adds only the difference from the last frame's offset, which leaves room for other movement
    // in between.
    t.SetPosition(t.position() + wanted - applied);
    applied = wanted;
  }
  // With no duration the loop never runs, so the whole offset is applied in one step.
  if (duration <= 0) t.SetPosition(t.position() + offsetAt(1.0f));
  knockBack_ = 0;
  if (DragMovementCtrl* drag = dragCtrl.get()) drag->ResetPos();
  dragable = true;
}

void PlayerCtrl::RemapReferences(const platform::CloneMap& map) {
  machineCollector = map.Remap(machineCollector);
  droneCollector = map.Remap(droneCollector);
  dragCtrl = map.Remap(dragCtrl);
  runForwardCtrl = map.Remap(runForwardCtrl);
}

}  // namespace Brinehold::Skyvolt
