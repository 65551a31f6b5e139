#include "scenes/screens/SettingPopupBuilder.h"

#include "platform/render/PictureRegistry.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kCentre{0.5f, 0.5f};
constexpr float kRowWidth = 740, kRowHeight = 130;
constexpr vec2 kSwitchAt{245, 0}, kSwitchSize{200, 96};

// One setting as a whole row the finger can tap: icon, caption, the state word and the switch
// (its background and the sliding knob, centred on the switch).
ToggleButton& Switch(platform::Transform& frame, const std::string& name, const std::string& caption,
                     const std::string& icon) {
  platform::GameObject& row = Node(frame, name, kCentre, {0, 0}, {kRowWidth, kRowHeight});
  auto& face = row.AddComponent<platform::Image>();
  face.color = platform::Color(1, 1, 1, 0.06f);
  face.sprite = platform::PictureRegistry::Get("UI/RoundedPanel");
  auto& button = row.AddComponent<platform::Button>();
  platform::Transform& r = row.transform();
  Picture(r, "Icon", kCentre, {-305, 0}, {90, 90}, platform::Color::White(), icon);
  platform::Text& title = Label(r, "Caption", caption, 56, {0, 0.5f}, {280, 0}, {300, 80});
  title.alignment = platform::TextAnchor::MiddleLeft;

  auto& toggle = row.AddComponent<ToggleButton>();
  toggle.frameIMG = &Picture(r, "Switch", kCentre, kSwitchAt, kSwitchSize, toggle.bgOnColor, "UI/RoundedPanel");
  // The knob's own x slides by +-ctrlPos about the switch's centre.
  toggle.switchIMG = &Picture(r, "Knob", kCentre, kSwitchAt, {84, 84}, platform::Color::White(), "UI/Circle");
  toggle.stateTxt = &Label(r, "State", "ON", 44, kCentre, {kSwitchAt.x - 165, 0}, {110, 60},
                           platform::Color::Hex(0xdfe6f5));
  auto circle = platform::PictureRegistry::Get("UI/Circle");
  auto panel = platform::PictureRegistry::Get("UI/RoundedPanel");
  toggle.buttonState = {circle, circle, panel, panel};
  (void)button;
  return toggle;
}

}  // namespace

// The frame fits what it shows: over the home screen the title and the two switches, over a
// paused run also resume and home.
SettingPopup& BuildSettingPopup(platform::Transform& parent) {
  platform::GameObject& root = Stretched(parent, "SettingPopup");
  auto& dim = root.AddComponent<platform::Image>();
  dim.color = Palette::Dim;  // takes the touches around the frame
  auto& popup = root.AddComponent<SettingPopup>();

  platform::Image& frame = Picture(root.transform(), "Frame", kCentre, {0, 40}, {860, 600}, Palette::Panel,
                                   "UI/RoundedPanel");
  frame.raycastTarget = true;
  auto& column = frame.gameObject().AddComponent<platform::VerticalLayoutGroup>();
  column.padding = {0, 0, 50, 70};
  column.spacing = 36;
  column.childAlignment = platform::TextAnchor::UpperCenter;
  column.childForceExpandWidth = false;
  column.childForceExpandHeight = false;
  column.fitContentHeight = true;
  platform::Transform& f = frame.transform();
  Label(f, "Title", "SETTINGS", 76, kCentre, {0, 0}, {600, 110}, Palette::Yellow);

  ToggleButton& sound = Switch(f, "Sound", "SOUND", "Icons/Sound");
  ToggleButton& vibrate = Switch(f, "Vibrate", "VIBRATE", "Icons/Vibrate");
  sound.GetComponent<platform::Button>()->onClick.AddListener([&sound] { sound.SwitchSound(); });
  vibrate.GetComponent<platform::Button>()->onClick.AddListener([&vibrate] { vibrate.SwitchVibarate(); });
  popup.soundButton = &sound;
  popup.vibrateButton = &vibrate;

  popup.resumeBtn = &TextButton(f, "Resume", "RESUME", kCentre, {0, 0}, {560, 140}, Palette::Green, 64);
  popup.homeBtn = &TextButton(f, "Home", "HOME", kCentre, {0, 0}, {560, 130}, Palette::Blue, 60);

  popup.closeBtn = &TextButton(f, "Close", "X", {1, 1}, {-70, -70}, {110, 110}, platform::Color::Hex(0xe74c3c), 64);
  popup.closeBtn->gameObject().AddComponent<platform::LayoutElement>().ignoreLayout = true;
  root.SetActive(false);
  return popup;
}

}  // namespace Brinehold::Skyvolt
