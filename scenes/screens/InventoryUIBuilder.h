// The inventory's widget tree, full-screen under `parent` (the screens' node): the current model
// ("Model", drawn turning) with its four stats, then a scrolling list of the era rows ("Era0".."Era3",
// made from a hidden row template), each with four cards ("Card0".."Card3": picture, year, "Stats"
// or "Unlock" with its "Get n/m" text).
#pragma once

#include "platform/engine/Transform.h"
#include "screens/InventoryUI.h"

namespace Brinehold::Skyvolt {

InventoryUI& BuildInventoryUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
