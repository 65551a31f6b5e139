/*
 * Builds the testers' keypad panel and the button that opens it, but only while the cheat switch
 * is on; otherwise it creates nothing and returns null, which callers must expect. Keys feed
 * single characters to the panel, and the opener gets the panel's root.
 */
#include "scenes/screens/DebugLevelBuilder.h"

#include "core/ZelkConfig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/DebugLevelOpener.h"
#include "screens/DebugLevelPanel.h"
#include "screens/panels/PanelLook.h"

namespace Brinehold::Skyvolt {

DebugLevelPanel* BuildDebugLevel(platform::Transform& parent) {
  using namespace ScreenWidgets;
  constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
  if (!Zelk::ZelkConfig::CheatEnable) return nullptr;

  PanelParts parts = PanelLook::Build(parent, "DebugLevel", "LEVEL", {820, 1240});
  auto& panel = parts.root->AddComponent<DebugLevelPanel>();
  platform::Transform& body = parts.body->transform();
  Picture(body, "FieldBack", kTop, {0, -110}, {640, 120}, platform::Color(0, 0, 0, 0.5f), "UI/RoundedPanel")
      .preserveAspect = false;
  panel.field = &Label(body, "Field", "", 72, kTop, {0, -110}, {620, 110});
  // Read row by row, three keys to a row. '0' is index 10, so column 1 and row 3, which puts it at
  // x 0, y -740. '\b' stands for delete.
  const char* keys = "123456789-0\b";
  for (int i = 0; i < 12; ++i) {
    const char key = keys[i];
    const std::string name = key == '-' ? "KeyMinus" : key == '\b' ? "KeyDelete" : std::string("Key") + key;
    const std::string caption = key == '\b' ? "DEL" : std::string(1, key);
    platform::Button& b = TextButton(body, name, caption, kTop, {-210.0f + (i % 3) * 210, -290.0f - (i / 3) * 150},
                                     {190, 130}, Palette::PanelLight, 60);
    // The handle is tested at each press, so a click that outlives the panel does nothing.
    platform::Handle<DebugLevelPanel> self(&panel);
    b.onClick.AddListener([self, key] {
      if (self) self->Type(key);
    });
  }
  panel.applyBtn = &TextButton(body, "Apply", "APPLY", kBottom, {-180, 90}, {320, 130}, Palette::Green, 56);
  panel.closeBtn = &TextButton(body, "Close", "CLOSE", kBottom, {180, 90}, {320, 130}, Palette::PanelLight, 56);
  parts.root->SetActive(false);

  // A child of `parent`, not of the panel, so it stays visible while the panel is hidden.
  platform::Button& open = TextButton(parent, "DebugLevelButton", "LVL", {0, 0.5f}, {90, -200}, {140, 100},
                                      Palette::Orange, 44);
  open.gameObject().AddComponent<DebugLevelOpener>().debugLevelUI = parts.root;
  return &panel;
}

}  // namespace Brinehold::Skyvolt
