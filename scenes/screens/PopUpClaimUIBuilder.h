// The claim popup "PopUpClaimUI" under `parent` (the popups' node): picture, amount, congratulation
// line, "Claim". Starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/PopUpClaimUI.h"

namespace Brinehold::Skyvolt {

PopUpClaimUI& BuildPopUpClaimUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
