// The game scene with its screens, headless: GameSceneWorld plus the UI system, so that touches
// reach the widgets the way a finger's would, and a UiDriver that presses them by name.
#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"
#include "tests/scenario/GameSceneWorld.h"

namespace scenario {

class HomeScreensWorld : public GameSceneWorld {
 protected:
  void SetUp() override {
    GameSceneWorld::SetUp();
    engine.AddSystem<platform::UISystem>();
  }

  // Presses the named widget with a simulated finger; fails the test when it is not on screen.
  void Press(const std::string& name) {
    ASSERT_TRUE(ui.Press(name)) << name << " is not on screen";
  }
  bool Shown(const std::string& name) const { return ui.Find(name) != nullptr; }
  // The text of the named label ("" when it is not on screen).
  std::string TextOf(const std::string& name) const {
    auto* text = ui.Find<platform::Text>(name);
    return text ? text->text.value() : std::string();
  }

  platform::UiDriver ui{engine};
};

}  // namespace scenario
