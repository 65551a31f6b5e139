#include "scenes/screens/HomeUIBuilder.h"

#include "platform/render/PictureRegistry.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/BonusTextOfferCtrl.h"
#include "screens/ProgressionUI.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};

// A rising "+1" text, kept hidden: the screen copies it for each purchase. It rises over its own
// button, whose title says what grew.
platform::GameObject& EffectTemplate(platform::Transform& parent, const std::string& name) {
  platform::GameObject& effect = Node(parent, name, kCentre, {0, 0}, {300, 100});
  auto& ctrl = effect.AddComponent<BonusTextOfferCtrl>();
  ctrl.bonusTxt = &Label(effect.transform(), "Bonus", "+1", 80, kCentre, {0, 0}, {300, 100}, Palette::Yellow);
  effect.SetActive(false);
  return effect;
}

struct UpgradeWidgets {
  platform::Button* cash = nullptr;
  platform::Button* ad = nullptr;
  platform::Text* price = nullptr;
  platform::Text* level = nullptr;
  platform::Text* adLevel = nullptr;
  platform::GameObject* bonusPos = nullptr;
  platform::GameObject* effect = nullptr;
};

// One upgrade slot: the cash button and, in its place once the cash runs short, the video button.
UpgradeWidgets Upgrade(platform::Transform& group, const std::string& key, const std::string& title, float x) {
  UpgradeWidgets w;
  platform::GameObject& slot = Node(group, key + "Slot", kCentre, {x, 0}, {360, 250});
  w.cash = &TextButton(slot.transform(), key + "Button", "", kCentre, {0, 0}, {360, 250}, Palette::Green);
  platform::Transform& cash = w.cash->transform();
  Label(cash, "Title", title, 46, kTop, {0, -40}, {340, 60});
  w.level = &Label(cash, "Level", "Level 1", 38, kCentre, {0, 0}, {340, 50}, Palette::Yellow);
  Picture(cash, "CashIcon", kBottom, {-125, 55}, {64, 64}, platform::Color::White(), "Icons/Cash");
  w.price = &Label(cash, "Price", "$100", 60, kBottom, {25, 55}, {260, 80});

  w.ad = &TextButton(slot.transform(), key + "AdButton", "", kCentre, {0, 0}, {360, 250}, Palette::Purple);
  platform::Transform& ad = w.ad->transform();
  Label(ad, "Title", title, 46, kTop, {0, -40}, {340, 60});
  w.adLevel = &Label(ad, "Level", "Level 1", 38, kCentre, {0, 0}, {340, 50}, Palette::Yellow);
  Picture(ad, "AdIcon", kBottom, {-85, 55}, {72, 72}, platform::Color::White(), "Icons/Ad");
  Label(ad, "Free", "FREE", 60, kBottom, {40, 55}, {240, 80});
  w.ad->gameObject().SetActive(false);

  // The "+1" rises from the button's middle to just above it, clear of the offers.
  w.bonusPos = &Node(slot.transform(), key + "BonusPos", kCentre, {0, 0}, {10, 10});
  w.effect = &EffectTemplate(slot.transform(), key + "Effect");
  return w;
}

platform::Button& OfferButton(platform::Transform& slot, const std::string& name, const std::string& caption,
                              const std::string& icon) {
  platform::Button& b = TextButton(slot, name, "", kCentre, {0, 0}, {300, 230}, Palette::Blue);
  Picture(b.transform(), "Icon", kCentre, {0, 30}, {120, 120}, platform::Color::White(), icon);
  Label(b.transform(), "Caption", caption, 40, kBottom, {0, 40}, {290, 50});
  Picture(b.transform(), "AdBadge", {1, 1}, {-30, -30}, {70, 70}, platform::Color::White(), "Icons/Ad");
  b.gameObject().SetActive(false);  // shown by the screen from the offer's level on
  return b;
}

// The level strip: five cells, the current level in the middle from level 4.
void LevelStrip(platform::Transform& parent) {
  platform::GameObject& strip = Node(parent, "LevelStrip", kTop, {0, -280}, {860, 120});
  auto& progression = strip.AddComponent<ProgressionUI>();
  // Passed, current and coming levels differ by tint; the pictures are one circle.
  progression.blackImg = platform::PictureRegistry::Get("UI/Circle");
  progression.blueImg = progression.blackImg;
  progression.yellowImg = progression.blackImg;
  for (int i = 0; i < 5; ++i) {
    platform::GameObject& cell = Node(strip.transform(), "Cell" + std::to_string(i + 1), kCentre,
                                      {-344 + 172.0f * i, 0}, {120, 120});
    auto& element = cell.AddComponent<ElementProgressionUI>();
    element.backgroundImg = &Picture(cell.transform(), "Background", kCentre, {0, 0}, {110, 110},
                                     platform::Color::White(), "UI/Circle");
    element.lvTxt = &Label(cell.transform(), "Level", std::to_string(i + 1), 48, kCentre, {0, 0}, {110, 80});
    element.rewardAds = &Picture(cell.transform(), "Reward", kCentre, {0, 0}, {90, 90}, platform::Color::White());
    element.rewardAds->gameObject().SetActive(false);
    progression.allElement.emplace_back(&element);
    if (i < 4)
      Picture(strip.transform(), "Link" + std::to_string(i + 1), kCentre, {-258 + 172.0f * i, 0}, {52, 12},
              platform::Color(1, 1, 1, 0.7f));
  }
}

}  // namespace

HomeUI& BuildHomeUI(platform::Transform& parent) {
  platform::GameObject& root = Stretched(parent, "HomeUI");
  auto& home = root.AddComponent<HomeUI>();
  platform::Transform& t = root.transform();

  platform::GameObject& top = Node(t, "TopRow", kTop, {0, -190}, {1040, 130});
  home.topButton = &top;
  home.settingBtn = &TextButton(top.transform(), "Setting", "", {1, 0.5f}, {-70, 0}, {120, 120}, Palette::PanelLight);
  Picture(home.settingBtn->transform(), "Icon", kCentre, {0, 0}, {84, 84}, platform::Color::White(), "Icons/Settings");

  LevelStrip(t);

  // The plane's way to the next model: both icons, their years and the bar of ten years between.
  platform::GameObject& progress = Node(t, "PlaneProgress", kTop, {0, -490}, {980, 250});
  platform::Transform& p = progress.transform();
  Picture(p, "Back", kCentre, {0, 0}, {980, 250}, platform::Color(0.06f, 0.09f, 0.17f, 0.6f), "UI/RoundedPanel");
  Label(p, "Caption", "NEXT PLANE", 40, kTop, {0, -38}, {540, 56}, Palette::Yellow);
  home.planeImg[0] = &Picture(p, "CurrentPlane", {0, 0.5f}, {110, 22}, {160, 160}, platform::Color::White(),
                              "Icons/Plane_0");
  home.planeImg[1] = &Picture(p, "NextPlane", {1, 0.5f}, {-110, 22}, {160, 160}, platform::Color::White(),
                              "Icons/Plane_1");
  home.planeProgressionSlider = &Bar(p, "YearBar", kCentre, {0, 0}, {560, 56}, 10, Palette::Orange, 10);
  home.yearProgressionTxt[0] = &Label(p, "CurrentYear", "1900", 44, {0, 0.5f}, {110, -88}, {220, 56});
  home.yearProgressionTxt[1] = &Label(p, "NextYear", "1910", 44, {1, 0.5f}, {-110, -88}, {220, 56});

  platform::GameObject& mid = Node(t, "MidRow", kCentre, {0, 60}, {1040, 240});
  home.midButton = &mid;
  platform::GameObject& doubleSlot = Node(mid.transform(), "DoublePlaneSlot", {0, 0.5f}, {170, 0}, {300, 230});
  home.doublePlaneBtn = &OfferButton(doubleSlot.transform(), "DoublePlane", "2X PLANE", "Icons/Plane_1");
  platform::GameObject& droneSlot = Node(mid.transform(), "DroneSlot", {1, 0.5f}, {-170, 0}, {300, 230});
  home.droneBtn = &OfferButton(droneSlot.transform(), "Drone", "+DRONE", "Icons/Drone_0");

  platform::GameObject& bottom = Node(t, "BottomGroup", kBottom, {0, 470}, {1040, 560});
  home.bottomGroupTransform = &bottom;
  platform::GameObject& economy = Node(bottom.transform(), "EconomyGroup", kTop, {0, -130}, {1000, 260});
  home.economyButtonGroup = &economy;
  // The two slots flank the plane standing on the road between them.
  UpgradeWidgets rate = Upgrade(economy.transform(), "FireRate", "FIRE RATE", -345);
  home.fireRateButton = rate.cash;
  home.fireRateAdButton = rate.ad;
  home.fireRateCostTxt = rate.price;
  home.fireRateLevelTxt = rate.level;
  home.fireRateAdLevelTxt = rate.adLevel;
  home.fireRateBonusPos = rate.bonusPos;
  home.fireRateEffectTxt = rate.effect;
  UpgradeWidgets year = Upgrade(economy.transform(), "Year", "YEARS", 345);
  home.yearButton = year.cash;
  home.yearAdButton = year.ad;
  home.yearCostTxt = year.price;
  home.yearLevelTxt = year.level;
  home.yearAdLevelTxt = year.adLevel;
  home.yearBonusPos = year.bonusPos;
  home.yearEffectTxt = year.effect;
  // The group's last child, which the screen shows once a run has been played: a caption under both
  // upgrades saying that, unlike the offers, they stay for every run. A new player sees both
  // upgrades from the first home screen.
  Label(economy.transform(), "Caption", "PERMANENT UPGRADES", 40, kBottom, {0, -60}, {900, 56}, Palette::Yellow);

  home.playBtn = &TextButton(t, "Play", "PLAY", kBottom, {0, 300}, {640, 200}, Palette::Orange, 96);
  return home;
}

}  // namespace Brinehold::Skyvolt
