// The settings popup, full-screen under `parent` (the popups' node): a dimmed background, the
// "Sound" and "Vibrate" switches, "Close", and "Resume" / "Home" for a paused run. Starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/SettingPopup.h"

namespace Brinehold::Skyvolt {

SettingPopup& BuildSettingPopup(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
