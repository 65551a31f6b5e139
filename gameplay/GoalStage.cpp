/*
 * Answers each interaction through the shared dispatcher, without looking at who caused it.
 */
#include "gameplay/GoalStage.h"

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"

namespace Brinehold::Skyvolt {

void GoalStage::OnInteract(IInteractable*) { Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGoalTriggered{}); }

}  // namespace Brinehold::Skyvolt
