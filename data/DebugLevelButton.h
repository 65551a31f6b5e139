// DebugLevelButton: the testers' button that opens the level picker panel. Like the panel, it
// removes itself when the framework's cheat switch is off.
#pragma once

#include <functional>

namespace Brinehold::Skyvolt {

class DebugLevelButton {
 public:
  std::function<void()> debugLevelUI;  // shows the picker panel; empty = no panel set

  // Shows the panel; without one, logs the error "This not exist debug level UI to enable".
  void EnableUI() const;
};

}  // namespace Brinehold::Skyvolt
