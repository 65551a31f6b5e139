// The item badge of the run summary under `parent` (the summary's body): "ItemProgressionUI" with the
// item's name, its picture covered by the unearned fill ("Fill") and the percent text ("Percent");
// "BadgePlace" is where the badge flies when it has filled.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/ItemProgressionUI.h"

namespace Brinehold::Skyvolt {

ItemProgressionUI& BuildItemProgressionUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
