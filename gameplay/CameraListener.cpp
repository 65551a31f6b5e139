/*
 * Swaps the active camera object when the goal event arrives. The event may be raised more than
 * once in a run, and handling it again is harmless because it sets the same two active states.
 */
#include "gameplay/CameraListener.h"

#include "core/EventDispatcherExtension.h"
#include "gameplay/EventDefine.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

void CameraListener::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGoalTriggered>(this, &CameraListener::OnGoalTriggered,
                                                                             true);
}

void CameraListener::OnGoalTriggered() {
  if (camRunning) camRunning->gameObject().SetActive(false);
  if (camGoal) camGoal->gameObject().SetActive(true);
}

void CameraListener::RemapReferences(const platform::CloneMap& map) {
  camRunning = map.Remap(camRunning);
  camGoal = map.Remap(camGoal);
}

}  // namespace Brinehold::Skyvolt
