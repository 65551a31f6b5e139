// The won run's end-of-run screen, full-screen under `parent` (the screens' node): the run summary
// "EndGameInfoUI" (cash collected, the multiplier dial with its swinging arrow, "ClaimX" for the
// rewarded multiplier and "Next", shown 3 s later) and the upgrade offer "EndGameOfferUI"
// ("FireRangeButton" / "FireRangeAdButton", "IncomeButton" / "IncomeAdButton" with price and level,
// "Skip"). The screen's object is "EndGameUI"; it starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/EndGameUI.h"

namespace Brinehold::Skyvolt {

EndGameUI& BuildEndGameUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
