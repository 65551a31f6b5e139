// The lost run's screen "RetryUI" under `parent` (the screens' node): a framed panel with "Retry".
// Starts hidden.
#pragma once

#include "platform/engine/Transform.h"
#include "screens/RetryUI.h"

namespace Brinehold::Skyvolt {

RetryUI& BuildRetryUI(platform::Transform& parent);

}  // namespace Brinehold::Skyvolt
