/*
 * Runs the callback that shows the panel, or logs an error when it is empty.
 */
#include "data/DebugLevelButton.h"

#include "platform/log/Log.h"

namespace Brinehold::Skyvolt {

void DebugLevelButton::EnableUI() const {
  if (!debugLevelUI) {
    platform::Log::Error("This not exist debug level UI to enable");
    return;
  }
  debugLevelUI();
}

}  // namespace Brinehold::Skyvolt
