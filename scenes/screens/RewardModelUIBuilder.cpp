/*
 * Builds the reward-plane screen on a plain stretched node instead of a PanelLook frame, so
 * nothing covers the space between banner and button. The component gets the icon, the year text
 * and the button; the screen is returned switched off.
 */
#include "scenes/screens/RewardModelUIBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/panels/PanelLook.h"

namespace Brinehold::Skyvolt {

namespace {
using namespace ScreenWidgets;
using glm::vec2;
constexpr vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
}  // namespace

RewardModelUI& BuildRewardModelUI(platform::Transform& parent) {
  platform::GameObject& screen = Stretched(parent, "RewardModelUI");
  auto& reward = screen.AddComponent<RewardModelUI>();
  platform::Image& banner =
      Picture(screen.transform(), "Banner", kTop, {0, -330}, {1000, 380}, Palette::Panel, "UI/RoundedPanel");
  banner.preserveAspect = false;
  Label(banner.transform(), "Title", "NEW PLANE!", 96, kTop, {0, -80}, {960, 120}, Palette::Yellow);
  // Icon and year sit side by side on the banner: the icon spans -265 to -95 units from its centre
  // line and the year box -90 to 310, so widening either makes them overlap.
  reward.planeIcon = &Picture(banner.transform(), "PlaneIcon", kBottom, {-180, 120}, {170, 170},
                              platform::Color::White(), "Icons/Plane_0");
  reward.planeText = &Label(banner.transform(), "Year", "1900", 80, kBottom, {110, 120}, {400, 110});
  reward.collectedBtn = &TextButton(screen.transform(), "Claim", "CLAIM", kBottom, {0, 330}, {640, 190},
                                    Palette::Green, 84);
  screen.SetActive(false);
  return reward;
}

}  // namespace Brinehold::Skyvolt
