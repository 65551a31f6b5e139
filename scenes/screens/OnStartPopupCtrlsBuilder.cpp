/*
 * Builds the three start-of-level offers under one stretched node and gives the controller on that
 * node a reference to each. The two small offers share a template, while the plane offer has its
 * own builder for its model view and stat rows. Both builders keep one order: frame, root switched
 * off, offer component, PanelLook::Attach, body contents, buttons. Each offer is returned switched
 * off, but the "StartOffers" node holding them is left on, so an offer can be shown by switching
 * on its own root.
 */
#include "scenes/screens/OnStartPopupCtrlsBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ItemPropertiesBuilder.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/DoublePlaneOfferPopup.h"
#include "screens/DroneOfferPopup.h"
#include "screens/ItemProperties.h"
#include "screens/ModelView.h"
#include "screens/WeaponOfferPopUp.h"
#include "screens/panels/PanelLook.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

// Anchors are fractions of the parent with y growing upwards, so offsets from kTop are negative to
// move down and offsets from kBottom positive to move up.
constexpr vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
constexpr float kSkipDelay = 2;  // seconds before an offer can be skipped

// The claim (a video) and skip buttons every offer has.
void AddButtons(BaseSpecialOffer& offer, platform::GameObject& body, const std::string& caption) {
  // The button's own label is left empty because the caption has to share the face with the icon.
  // Across a face reaching 330 units either side of the centre, the icon spans -275 to -185 and
  // the caption box -200 to 280.
  platform::Button& claim = TextButton(body.transform(), "Claim", "", kBottom, {0, 250}, {660, 170}, Palette::Purple);
  Picture(claim.transform(), "AdIcon", kCentre, {-230, 0}, {90, 90}, platform::Color::White(), "Icons/Ad");
  Label(claim.transform(), "Caption", caption, 62, kCentre, {40, 0}, {480, 100});
  offer.btnClaim = &claim;
  // Skip spans 35 to 145 units above the bottom edge and Claim 165 to 335, which leaves 20 units
  // between the two touch areas.
  platform::Button& skip = TextButton(body.transform(), "Skip", "NO, THANKS", kBottom, {0, 90}, {460, 110},
                                      Palette::PanelLight, 48);
  // Only the button is hidden, not the offer, so switching the popup on does not bring it up; the
  // offer gets the button and the delay to do that itself.
  skip.gameObject().SetActive(false);
  offer.btnSkip = &skip;
  offer.timeShowbtnSkip = kSkipDelay;
}

// T must be a component that PanelLook::Attach accepts and that derives from BaseSpecialOffer,
// since AddButtons fills the claim, skip and delay fields through that base.
template <class T>
T& SmallOffer(platform::Transform& parent, const std::string& name, const std::string& title,
              const std::string& picture, const std::string& line) {
  PanelParts parts = PanelLook::Build(parent, name, title, {900, 1000});
  parts.root->SetActive(false);  // built switched off: the panel's enabling steps need its parts
  auto& offer = parts.root->AddComponent<T>();
  PanelLook::Attach(offer, parts);
  platform::Transform& body = parts.body->transform();
  Picture(body, "Icon", kTop, {0, -220}, {300, 300}, platform::Color::White(), picture);
  Label(body, "Line", line, 52, kTop, {0, -440}, {820, 80});
  AddButtons(offer, *parts.body, "CLAIM");
  parts.root->SetActive(false);
  return offer;
}

WeaponOfferPopUp& BuildWeaponOffer(platform::Transform& parent) {
  PanelParts parts = PanelLook::Build(parent, "WeaponOfferPopUp", "NEW PLANE!", {960, 1500});
  parts.root->SetActive(false);  // built switched off: the panel's enabling steps need its parts
  auto& offer = parts.root->AddComponent<WeaponOfferPopUp>();
  PanelLook::Attach(offer, parts);
  platform::Transform& body = parts.body->transform();
  // The next model turns at the top, drawn from its display copy off stage.
  Picture(body, "Stage", kTop, {0, -270}, {470, 400}, platform::Color(1, 1, 1, 0.06f), "UI/Circle").preserveAspect =
      false;
  platform::Image& view = Picture(body, "Model", kTop, {0, -270}, {480, 480}, platform::Color::White(), "Icons/Plane_1");
  auto& modelView = view.gameObject().AddComponent<ModelView>();
  // The anchor is created without a parent, so it lies outside the popup's tree and is not hidden
  // with it. The offer and the ModelView must point to this same object, or the view would show
  // something other than what the offer prepares.
  platform::GameObject* anchor = platform::GameObject::Create("WeaponOfferGraphics");
  offer.graphics = anchor;
  modelView.model = anchor;
  Label(body, "Line", "+10 YEARS: THE NEXT MODEL", 50, kTop, {0, -560}, {900, 70}, Palette::Yellow);
  // The rows step down by 120 units, from -660 to -900, below the line at -560; another row at the
  // same step would be centred at -1020.
  offer.fireRateProperties = &BuildItemPropertiesRow(body, "FireRate", "Fire Rate", {0, -660}, true);
  offer.fireRangeProperties = &BuildItemPropertiesRow(body, "FireRange", "Range", {0, -780}, true);
  offer.powerProperties = &BuildItemPropertiesRow(body, "Power", "Power", {0, -900}, true);
  AddButtons(offer, *parts.body, "GET IT");
  parts.root->SetActive(false);
  return offer;
}

}  // namespace

OnStartPopupCtrls& BuildOnStartPopupCtrls(platform::Transform& parent) {
  platform::GameObject& root = Stretched(parent, "StartOffers");
  auto& ctrl = root.AddComponent<OnStartPopupCtrls>();
  platform::Transform& t = root.transform();
  ctrl.weaponOfferPopUp = &BuildWeaponOffer(t);
  ctrl.doublePlaneOffer = &SmallOffer<DoublePlaneOfferPopup>(t, "DoublePlaneOfferPopup", "2X PLANE", "Icons/Plane_1",
                                                              "A SECOND PLANE FOR THIS RUN");
  ctrl.droneOfferUI =
      &SmallOffer<DroneOfferPopup>(t, "DroneOfferPopup", "DRONE", "Icons/Drone_0", "A DRONE FLIES WITH YOU");
  return ctrl;
}

}  // namespace Brinehold::Skyvolt
