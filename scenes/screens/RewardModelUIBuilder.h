// The reward-plane screen "RewardModelUI" under `parent` (the screens' node): a banner with the new
// model's picture and year at the top, the middle left clear for the 3D model, "Claim". Starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/RewardModelUI.h"

namespace Brinehold::Skyvolt {

RewardModelUI& BuildRewardModelUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
