/*
 * Builds the widget tree shown during a run and ties it to an InGameUI component. BuildInGameUI
 * makes a stretched root, adds the component to it, then creates the widgets and stores pointers
 * to them in the component's fields, so the panel can reach them without searching by name.
 * OfferButton is the shared recipe for the two rewarded offers.
 */
#include "scenes/screens/InGameUIBuilder.h"

#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};

// The button's own caption stays empty; the visible one is a separate label near the bottom edge,
// which leaves room for the icon. In the 210-high button the icon spans -30 to 80 about the centre
// and the caption's box ends at -48.
platform::Button& OfferButton(platform::Transform& parent, const std::string& name, const std::string& caption,
                              const std::string& icon, vec2 anchor, vec2 pos) {
  platform::Button& b = TextButton(parent, name, "", anchor, pos, {240, 210}, Palette::Blue);
  Picture(b.transform(), "Icon", kCentre, {0, 25}, {110, 110}, platform::Color::White(), icon);
  Label(b.transform(), "Caption", caption, 36, kBottom, {0, 34}, {230, 46});
  Picture(b.transform(), "AdBadge", {1, 1}, {-26, -26}, {62, 62}, platform::Color::White(), "Icons/Ad");
  b.gameObject().SetActive(false);  // shown by the panel while the offer can be taken
  return b;
}

}  // namespace

InGameUI& BuildInGameUI(platform::Transform& parent) {
  platform::GameObject& root = Stretched(parent, "InGameUI");
  auto& ui = root.AddComponent<InGameUI>();
  platform::Transform& t = root.transform();

  platform::GameObject& progress = Node(t, "PlaneProgress", kTop, {0, -250}, {900, 170});
  Picture(progress.transform(), "Back", kCentre, {0, 0}, {900, 170}, platform::Color(0, 0, 0, 0.35f), "UI/RoundedPanel");
  // Index 0 is the current plane and index 1 the next, as in yearProgressionTxt. The icon spans 20
  // to 150 from the panel's edge, and the 560-wide bar starts at 170.
  ui.planeImg[0] = &Picture(progress.transform(), "CurrentPlane", {0, 0.5f}, {85, 15}, {130, 130},
                            platform::Color::White(), "Icons/Plane_0");
  ui.planeImg[1] = &Picture(progress.transform(), "NextPlane", {1, 0.5f}, {-85, 15}, {130, 130},
                            platform::Color::White(), "Icons/Plane_1");
  ui.planeProgressionSlider = &Bar(progress.transform(), "YearBar", kCentre, {0, 15}, {560, 50}, 10, Palette::Orange, 10);
  ui.yearProgressionTxt[0] = &Label(progress.transform(), "CurrentYear", "1900", 40, {0, 0.5f}, {85, -62}, {200, 50});
  ui.yearProgressionTxt[1] = &Label(progress.transform(), "NextYear", "1910", 40, {1, 0.5f}, {-85, -62}, {200, 50});

  ui.settingBtn = &TextButton(t, "Setting", "", {1, 1}, {-80, -420}, {120, 120}, Palette::PanelLight);
  Picture(ui.settingBtn->transform(), "Icon", kCentre, {0, 0}, {84, 84}, platform::Color::White(), "Icons/Settings");
  // The button has its own hidden state, apart from the root's, so showing the panel is not enough
  // to show it.
  ui.settingBtn->gameObject().SetActive(false);

  ui.doublePlaneBtn = &OfferButton(t, "DoublePlane", "2X PLANE", "Icons/Plane_1", {0, 0.5f}, {150, 120});
  ui.droneBtn = &OfferButton(t, "Drone", "+DRONE", "Icons/Drone_0", {1, 0.5f}, {-150, 120});

  root.SetActive(false);
  return ui;
}

}  // namespace Brinehold::Skyvolt
