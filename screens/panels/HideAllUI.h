// HideAllUI: a development aid for clean screenshots: a tap with touchCountTrigger fingers or more
// hides every shown panel of uiToHide, the next such tap shows them again. Taps count at most once
// per timeCapping seconds of game time (holding the fingers down keeps pushing that time on).
// Without ZelkConfig::CheatEnable the component removes its own object as soon as it is created.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class HideAllUI : public platform::Component {
 public:
  int touchCountTrigger = 3;                                   // fingers on the screen at once
  float timeCapping = 1;                                       // seconds between two toggles
  std::vector<platform::Handle<platform::GameObject>> uiToHide;
  float lastTouchedTime = 0;                                   // game time of the last frame with enough fingers
  std::vector<platform::Handle<platform::GameObject>> currentUIs;  // the panels this aid hid

  void Awake() override;
  void Update() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
