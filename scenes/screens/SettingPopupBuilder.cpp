#include "scenes/screens/SettingPopupBuilder.h"

#include "platform/render/PictureRegistry.h"
#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kCentre{0.5f, 0.5f};

ToggleButton& Switch(platform::Transform& frame, const std::string& name, const std::string& caption,
                     const std::string& icon, float y) {
  Picture(frame, name + "Icon", kCentre, {-300, y}, {90, 90}, platform::Color::White(), icon);
  Label(frame, name + "Caption", caption, 56, kCentre, {-90, y}, {300, 80});
  platform::Button& button = TextButton(frame, name, "", kCentre, {230, y}, {220, 100}, Palette::Green);
  auto& toggle = button.gameObject().AddComponent<ToggleButton>();
  toggle.frameIMG = button.GetComponent<platform::Image>();
  toggle.switchIMG = &Picture(button.transform(), "Knob", kCentre, {50, 0}, {86, 86}, platform::Color::White(),
                              "UI/Circle");
  toggle.stateTxt = &Label(button.transform(), "State", "ON", 36, kCentre, {0, -78}, {200, 44});
  auto circle = platform::PictureRegistry::Get("UI/Circle");
  auto panel = platform::PictureRegistry::Get("UI/RoundedPanel");
  toggle.buttonState = {circle, circle, panel, panel};
  return toggle;
}

}  // namespace

SettingPopup& BuildSettingPopup(platform::Transform& parent) {
  platform::GameObject& root = Stretched(parent, "SettingPopup");
  auto& dim = root.AddComponent<platform::Image>();
  dim.color = Palette::Dim;  // takes the touches around the frame
  auto& popup = root.AddComponent<SettingPopup>();

  platform::Image& frame = Picture(root.transform(), "Frame", kCentre, {0, 0}, {860, 900}, Palette::Panel,
                                   "UI/RoundedPanel");
  frame.raycastTarget = true;
  platform::Transform& f = frame.transform();
  Label(f, "Title", "SETTINGS", 72, kCentre, {0, 360}, {700, 100}, Palette::Yellow);
  popup.closeBtn = &TextButton(f, "Close", "X", {1, 1}, {-70, -70}, {110, 110}, platform::Color::Hex(0xe74c3c), 64);

  ToggleButton& sound = Switch(f, "Sound", "SOUND", "Icons/Sound", 170);
  ToggleButton& vibrate = Switch(f, "Vibrate", "VIBRATE", "Icons/Vibrate", 0);
  sound.GetComponent<platform::Button>()->onClick.AddListener([&sound] { sound.SwitchSound(); });
  vibrate.GetComponent<platform::Button>()->onClick.AddListener([&vibrate] { vibrate.SwitchVibarate(); });
  popup.soundButton = &sound;
  popup.vibrateButton = &vibrate;

  popup.resumeBtn = &TextButton(f, "Resume", "RESUME", kCentre, {0, -190}, {560, 140}, Palette::Green, 64);
  popup.homeBtn = &TextButton(f, "Home", "HOME", kCentre, {0, -350}, {560, 130}, Palette::Blue, 60);
  root.SetActive(false);
  return popup;
}

}  // namespace Brinehold::Skyvolt
