// The mystery box's widget tree, a popup under `parent`: three key icons ("Key0".."Key2"), the
// prompt, a grid of boxes ("Boxes/Box0".. one per prize, made from the hidden "BoxTemplate"; each box
// is pressed by its own name), the video button "GetKey" and "Continue".
#pragma once

#include "platform/engine/Transform.h"
#include "screens/MysteryBoxUI.h"

namespace Brinehold::Skyvolt {

MysteryBoxUI& BuildMysteryBoxUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
