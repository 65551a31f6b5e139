/*
 * Builds the popup that offers one item, on the frame that PanelLook supplies. The root is
 * switched off before ItemOfferPopup is added, then Attach links the shared panel parts and the
 * rest of the function fills in the popup's own fields. Stat rows are not built here, only their
 * container and a hidden template for them.
 */
#include "scenes/screens/ItemOfferPopupBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ItemPropertiesBuilder.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/panels/PanelLook.h"

namespace Brinehold::Skyvolt {

ItemOfferPopup& BuildItemOfferPopup(platform::Transform& parent) {
  using namespace ScreenWidgets;
  constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
  PanelParts parts = PanelLook::Build(parent, "ItemOfferPopup", "NEW ITEM!", {960, 1500});
  parts.root->SetActive(false);  // built switched off: the panel's enabling steps need its parts
  auto& popup = parts.root->AddComponent<ItemOfferPopup>();
  PanelLook::Attach(popup, parts);
  platform::Transform& body = parts.body->transform();
  Picture(body, "Glow", kTop, {0, -200}, {360, 360}, platform::Color(1, 0.85f, 0.3f, 0.35f), "UI/Circle")
      .preserveAspect = false;
  popup.avatar = &Picture(body, "Avatar", kTop, {0, -200}, {300, 300}, platform::Color::White(), "Icons/Item_LeatherCap");
  popup.nameTxt = &Label(body, "Name", "", 64, kTop, {0, -410}, {880, 90}, Palette::Yellow);

  // Room for four rows: 4 x 100 plus three gaps of 16 is 448, within the 460 height. A fifth row
  // would run out of the container.
  platform::GameObject& rows = Node(body, "Stats", kTop, {0, -700}, {820, 460});
  auto& layout = rows.AddComponent<platform::VerticalLayoutGroup>();
  layout.spacing = 16;
  layout.childControlWidth = false;
  layout.childForceExpandHeight = false;
  layout.childAlignment = platform::TextAnchor::UpperCenter;
  popup.parentContains = &rows;
  // The template hangs under the body and not under "Stats", so the layout group does not place it
  // among the real rows. It is built without the old value, so its oldStatsTxt is not set.
  ItemProperties& row = BuildItemPropertiesRow(body, "RowTemplate", "", {0, 0}, false);
  row.gameObject().SetActive(false);
  popup.itemProperties = &row;

  // Built with an empty caption because the text is a label of its own, moved 40 to the right. The
  // icon ends at -185 and the label's box starts at -170, so they stay apart.
  platform::Button& claim = TextButton(body, "Claim", "", kBottom, {0, 250}, {660, 170}, Palette::Purple);
  Picture(claim.transform(), "AdIcon", kCentre, {-230, 0}, {90, 90}, platform::Color::White(), "Icons/Ad");
  Label(claim.transform(), "Caption", "CLAIM", 66, kCentre, {40, 0}, {420, 100});
  popup.claimButton = &claim;
  popup.rejectButton = &TextButton(body, "Reject", "LATER", kBottom, {0, 90}, {420, 110}, Palette::PanelLight, 48);
  popup.rejectButton->gameObject().SetActive(false);
  parts.root->SetActive(false);
  return popup;
}

}  // namespace Brinehold::Skyvolt
