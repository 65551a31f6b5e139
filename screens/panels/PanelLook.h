// PanelLook: the widget trees every popup of the game shares, so that panels built by the screens,
// the ads and the services look alike: a dimmed full-screen background that catches taps, and a
// framed panel (drop shadow, light rim, dark body, coloured title bar with the title in large
// outlined letters) in the middle. Sizes are canvas units at the 1080 x 1920 reference; texts are
// sized to read on a phone (titles 72, body texts 48 to 56).
//
//   PanelParts parts = PanelLook::Build(canvas.transform(), "SettingPopup", "SETTINGS", {860, 900});
//   auto& panel = parts.root->AddComponent<SettingPopup>();
//   PanelLook::Attach(panel, parts);             // mainFrame and backGround of the BaseUI
//   PanelLook::AddButton(*parts.body, "Close", "CLOSE", {0, -300}, {420, 140});
//
// Objects are named after their part ("BackGround", "MainFrame", "Title", "Body", and each button's
// name), so UiDriver finds them as "<root>/MainFrame/Body/Close".
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

class BaseUI;

struct PanelParts {
  platform::GameObject* root = nullptr;        // stretched over the parent; the panel's component goes here
  platform::GameObject* backGround = nullptr;  // dimmed, full screen, carries a Button
  platform::GameObject* mainFrame = nullptr;   // the framed panel (what BaseUI scales)
  platform::Text* title = nullptr;             // the title bar's text
  platform::GameObject* body = nullptr;        // the area under the title bar, for the panel's content
};

class PanelLook {
 public:
  static constexpr platform::Color Dim{0, 0, 0, 0.62f};                    // background over the game
  static constexpr platform::Color Shadow{0, 0, 0, 0.45f};
  static constexpr platform::Color Rim{0.96f, 0.78f, 0.26f, 1};            // frame border (gold)
  static constexpr platform::Color Body{0.11f, 0.15f, 0.29f, 1};           // panel body (deep blue)
  static constexpr platform::Color TitleBar{0.18f, 0.42f, 0.86f, 1};       // title band (blue)
  static constexpr platform::Color ButtonGreen{0.24f, 0.74f, 0.30f, 1};    // the main action
  static constexpr platform::Color ButtonGrey{0.45f, 0.49f, 0.58f, 1};     // secondary actions
  static constexpr float RimWidth = 14;          // canvas units
  static constexpr float TitleBarHeight = 150;
  static constexpr float TitleFontSize = 72;
  static constexpr float TextFontSize = 52;

  // Builds the background and the framed panel under `parent` (usually a canvas).
  static PanelParts Build(platform::Transform& parent, const std::string& name, const std::string& title,
                          glm::vec2 frameSize);
  // Points the panel's mainFrame and backGround at the parts.
  static void Attach(BaseUI& panel, const PanelParts& parts);
  // A button with a rounded-off look (rim and face) and a centred caption.
  static platform::Button& AddButton(platform::GameObject& parent, const std::string& name, const std::string& caption,
                                     glm::vec2 position, glm::vec2 size, platform::Color face = ButtonGreen);
  // A text line (white, outlined) centred at `position` in a box of `size`.
  static platform::Text& AddText(platform::GameObject& parent, const std::string& name, const std::string& text,
                                 glm::vec2 position, glm::vec2 size, float fontSize = TextFontSize);
};

}  // namespace Brinehold::Skyvolt
