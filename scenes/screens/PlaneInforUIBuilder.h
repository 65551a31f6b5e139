// The plane information panel under `parent` (the screens' node, above the inventory):
// "PlaneInforUI" with the model drawn turning, its era, fire rate, range and power, and "Exit".
#pragma once

#include "platform/engine/Transform.h"
#include "screens/PlaneInforUI.h"

namespace Brinehold::Skyvolt {

PlaneInforUI& BuildPlaneInforUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
