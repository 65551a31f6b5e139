/*
 * Builds the claim popup inside a PanelLook frame and hands its component the widgets to fill in
 * and switch: two glow discs, reward picture, amount, congratulation line and button. The popup is
 * returned switched off.
 */
#include "scenes/screens/PopUpClaimUIBuilder.h"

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

PopUpClaimUI& BuildPopUpClaimUI(platform::Transform& parent) {
  PanelParts parts = PanelLook::Build(parent, "PopUpClaimUI", "REWARD", {860, 1000});
  auto& popup = parts.root->AddComponent<PopUpClaimUI>();
  PanelLook::Attach(popup, parts);
  platform::Transform& body = parts.body->transform();
  // Both discs and the reward picture share one centre, with sizes 420, 460 and 300. The reward is
  // created last so that it is drawn over the discs.
  platform::Image& shine = Picture(body, "VfxShop", kTop, {0, -260}, {420, 420}, Palette::Yellow, "UI/Circle");
  // The palette colours are opaque, so the alpha is lowered on this image's own copy.
  shine.color.a = 0.35f;
  popup.vfxShop = &shine.gameObject();
  platform::Image& sparkle = Picture(body, "VfxClaim", kTop, {0, -260}, {460, 460}, Palette::Green, "UI/Circle");
  sparkle.color.a = 0.35f;
  popup.vfxClaim = &sparkle.gameObject();
  popup.imgReward = &Picture(body, "Reward", kTop, {0, -260}, {300, 300}, platform::Color::White(), "Icons/Gift");
  popup.textAmount = &Label(body, "Amount", "0", 80, kTop, {0, -520}, {600, 100}, Palette::Yellow);
  popup.textCongratulation = &Label(body, "Congratulation", "", 52, kTop, {0, -610}, {800, 80});
  // The line has its own switch, so showing the popup leaves it hidden until it is switched on
  // separately.
  popup.textCongratulation->gameObject().SetActive(false);
  popup.claimButton = &TextButton(body, "Claim", "CLAIM", kBottom, {0, 90}, {480, 150}, Palette::Green, 66);
  parts.root->SetActive(false);
  return popup;
}

}  // namespace Brinehold::Skyvolt
