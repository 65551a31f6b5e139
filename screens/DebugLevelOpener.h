// DebugLevelOpener: the testers' button that opens the level picker panel (DebugLevelButton's
// logic); it removes itself unless the development aids are on.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class DebugLevelOpener : public platform::Component {
 public:
  platform::Handle<platform::GameObject> debugLevelUI;  // the panel

  void Awake() override;
  void Start() override;
  void EnableUI();
};

}  // namespace Brinehold::Skyvolt
