// GoalStage: the start of the goal stretch. Every collector contact, every time, raises
// OnGoalTriggered (the camera switches to the goal view); the stage never switches itself off.
#pragma once

#include "gameplay/interactables/AInteractable.h"

namespace Brinehold::Skyvolt {

class GoalStage : public AInteractable {
 public:
  void OnInteract(IInteractable* other) override;
};

}  // namespace Brinehold::Skyvolt
