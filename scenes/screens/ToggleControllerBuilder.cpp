/*
 * Builds the bottom tab bar as a tree of UI objects and hands its toggles and highlight objects to
 * a ToggleController. Each tab is built by BuildTab, which joins it to the bar's shared group and
 * leaves its highlight off. The home tab is then switched on by hand. The bar is made inactive
 * before the controller is added, so the controller's references are filled in first.
 */
#include "scenes/screens/ToggleControllerBuilder.h"

#include "platform/render/PictureRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;
constexpr vec2 kCentre{0.5f, 0.5f};

struct Tab {
  platform::Toggle* toggle = nullptr;
  platform::GameObject* isOn = nullptr;
};

Tab BuildTab(platform::Transform& bar, platform::ToggleGroup& group, const std::string& name, const std::string& title,
             const std::string& icon, float x) {
  Tab tab;
  platform::GameObject& o = Node(bar, name, kCentre, {x, 0}, {340, 170});
  auto& face = o.AddComponent<platform::Image>();
  face.color = Palette::PanelLight;
  face.sprite = platform::PictureRegistry::Get("UI/RoundedPanel");
  platform::Image& on = Picture(o.transform(), "IsOn", kCentre, {0, 0}, {340, 170}, Palette::Blue, "UI/RoundedPanel");
  on.preserveAspect = false;
  Picture(o.transform(), "Icon", kCentre, {0, 22}, {84, 84}, platform::Color::White(), icon);
  Label(o.transform(), "Label", title, 40, kCentre, {0, -55}, {320, 50});
  auto& toggle = o.AddComponent<platform::Toggle>();
  // Joining the shared group makes the tabs exclusive, so the group must exist before the first
  // tab is built.
  toggle.SetGroup(&group);
  tab.toggle = &toggle;
  tab.isOn = &on.gameObject();
  on.gameObject().SetActive(false);
  return tab;
}

}  // namespace

ToggleController& BuildToggleController(platform::Transform& parent) {
  platform::GameObject& bar = Node(parent, "ToggleGroup", {0.5f, 0}, {0, 100}, {1080, 200});
  auto& back = bar.AddComponent<platform::Image>();
  back.color = Palette::Panel;
  auto& group = bar.AddComponent<platform::ToggleGroup>();
  // Centres 360 apart with tabs 340 wide leave gaps of 20, and the row spans -530 to 530 inside
  // the 1080 bar.
  Tab home = BuildTab(bar.transform(), group, "HomeTab", "HOME", "Icons/Home", -360);
  Tab inventory = BuildTab(bar.transform(), group, "InventoryTab", "PLANES", "Icons/Inventory", 0);
  Tab board = BuildTab(bar.transform(), group, "LeaderboardTab", "RANKING", "Icons/Leaderboard", 360);
  // The inventory's tab shows once the inventory itself is built (ProgressionScreens).
  inventory.toggle->gameObject().SetActive(false);
  // No change event is sent here, so the next line has to show the home highlight itself to match
  // the toggle.
  home.toggle->SetIsOnWithoutNotify(true);
  home.isOn->SetActive(true);
  bar.SetActive(false);  // the controller hooks its toggles when first enabled, once they are set
  auto& ctrl = bar.AddComponent<ToggleController>();
  ctrl.myTransform = &bar;
  ctrl.homeUIToggle = home.toggle;
  ctrl.inventoryToggle = inventory.toggle;
  ctrl.leaderBoardToggle = board.toggle;
  ctrl.homeIsOnImg = home.isOn;
  ctrl.inventoryIsOnImg = inventory.isOn;
  ctrl.leaderBoardIsOnImg = board.isOn;
  return ctrl;
}

}  // namespace Brinehold::Skyvolt
