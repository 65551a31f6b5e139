/*
 * Builds the hangar screen: the current model, its four stats and a scrolling list of eras.
 * BuildInventoryUI creates the panel switched off, adds InventoryUI, then fills in that
 * component's fields as the widgets appear. The list holds one hidden row from BuildRow, which in
 * turn calls BuildCard four times; the rows on show are made from that template. Sibling order
 * matters throughout, because later widgets are drawn over earlier ones.
 */
#include "scenes/screens/InventoryUIBuilder.h"

#include "platform/render/PictureRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/InventoryItem.h"
#include "screens/ModelView.h"
#include "screens/PlaneInventoryItem.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f};
// Both the card's own size and the spacing of cards in a row derive from this, so a wider card
// also moves its neighbours.
constexpr vec2 kCard{230, 330};
constexpr float kRowHeight = 440;

// Positions are card centres, measured from the row's left edge. With a width of 230 and a gap of
// 12 the centres fall at 140, 382, 624 and 866, so the fourth card ends at 981 inside the
// 1020-wide row. A fifth would not fit.
PlaneInventoryItem& BuildCard(platform::Transform& parent, int i) {
  platform::GameObject& card = Node(parent, "Card" + std::to_string(i), kLeft, {25 + kCard.x / 2 + i * (kCard.x + 12), -30}, kCard);
  auto& item = card.AddComponent<PlaneInventoryItem>();
  platform::Transform& t = card.transform();
  // The card is taller than wide, so the panel picture must be allowed to stretch; keeping its
  // proportions would leave part of the card bare.
  Picture(t, "Back", kCentre, {0, 0}, kCard, Palette::PanelLight, "UI/RoundedPanel").preserveAspect = false;
  platform::Image& light = Picture(t, "Light", kCentre, {0, 40}, {210, 210}, platform::Color(1, 0.9f, 0.4f, 0.5f),
                                   "UI/Circle");
  light.preserveAspect = false;
  item.lightImg = &light;
  item.planeImg = &Picture(t, "Plane", kCentre, {0, 40}, {190, 190}, platform::Color::White(), "Icons/Plane_0");
  item.yearTxt = &Label(t, "Year", "1900", 44, kTop, {0, -30}, {220, 56});
  // Added after the picture and year but before the buttons, so it dims the former and leaves the
  // latter at full colour.
  platform::Image& grey = Picture(t, "Grey", kCentre, {0, 0}, kCard, platform::Color(0.3f, 0.3f, 0.35f, 0.6f),
                                  "UI/RoundedPanel");
  grey.preserveAspect = false;
  item.greyImg = &grey.gameObject();
  item.statsBtn = &TextButton(t, "Stats", "STATS", kBottom, {0, 45}, {200, 70}, Palette::Blue, 40);
  // A frame 10 units larger than the card, so 5 units show as a rim on each side.
  platform::GameObject& unlockLook = Node(t, "UnlockVisual", kCentre, {0, 0}, kCard);
  Picture(unlockLook.transform(), "Frame", kCentre, {0, 0}, kCard + vec2(10, 10), platform::Color(1, 0.84f, 0.3f, 0.9f),
          "UI/RoundedPanel")
      .preserveAspect = false;
  // Moves the frame behind "Back"; left in creation order it would cover the plane and the year.
  unlockLook.transform().SetSiblingIndex(0);
  unlockLook.SetActive(false);
  item.unlockVisual = &unlockLook;
  // Occupies the same spot as "Stats", so the two are alternatives and showing both would stack
  // them. It starts hidden, which leaves "Stats" as the initial look.
  platform::Button& unlock = TextButton(t, "Unlock", "", kBottom, {0, 45}, {210, 76}, Palette::Purple, 36);
  Picture(unlock.transform(), "AdIcon", kLeft, {30, 0}, {48, 48}, platform::Color::White(), "Icons/Ad");
  item.unlockTxt = &Label(unlock.transform(), "Progress", "Get 0/5", 36, kCentre, {20, 0}, {150, 60});
  unlock.gameObject().SetActive(false);
  item.unlockBtn = &unlock;
  platform::Image& badge = Picture(t, "Badge", {1, 1}, {-30, -30}, {56, 56}, platform::Color::White(), "Icons/Ad");
  badge.gameObject().SetActive(false);
  item.unlockImg = &badge;
  return item;
}

InventoryItem& BuildRow(platform::Transform& parent) {
  platform::GameObject& row = Node(parent, "EraTemplate", kTop, {0, 0}, {1020, kRowHeight});
  // The list's layout sets the height of its children, so the row states its height here as well
  // as in its rectangle.
  row.AddComponent<platform::LayoutElement>().preferredHeight = kRowHeight;
  auto& item = row.AddComponent<InventoryItem>();
  platform::Transform& t = row.transform();
  // Being 16 units shorter than the row, the backing leaves 8 clear above and below, which keeps
  // stacked rows visually apart.
  Picture(t, "Back", kCentre, {0, 0}, {1020, kRowHeight - 16}, platform::Color(0, 0, 0, 0.3f), "UI/RoundedPanel")
      .preserveAspect = false;
  item.eraTxt = &Label(t, "Era", "Primitive Era", 52, {0, 1}, {260, -45}, {480, 70}, Palette::Yellow);
  item.eraTxt->alignment = platform::TextAnchor::MiddleLeft;
  item.unlockedTxt = &Label(t, "Unlocked", "0/4", 48, {1, 1}, {-90, -45}, {160, 70});
  // Cards are added left to right, so an index into item.item matches the card's number and
  // position.
  for (int i = 0; i < 4; ++i) item.item.emplace_back(&BuildCard(t, i));
  row.SetActive(false);
  return item;
}

}  // namespace

InventoryUI& BuildInventoryUI(platform::Transform& parent) {
  platform::GameObject& root = Stretched(parent, "InventoryUI");
  auto& back = root.AddComponent<platform::Image>();
  back.color = platform::Color::Hex(0x16203a);  // covers the home screen; takes its touches
  root.SetActive(false);  // built switched off: the panel's enabling steps need its parts
  auto& inventory = root.AddComponent<InventoryUI>();
  platform::Transform& t = root.transform();

  Label(t, "Title", "HANGAR", 76, kTop, {0, -210}, {900, 100}, Palette::Yellow);
  Picture(t, "Stage", kTop, {-150, -520}, {560, 460}, platform::Color(1, 1, 1, 0.06f), "UI/Circle").preserveAspect = false;
  platform::Image& view = Picture(t, "Model", kTop, {-150, -520}, {520, 520}, platform::Color::White(), "Icons/Plane_0");
  // ModelView sits on the picture's own object. It and the panel point to the same
  // "InventoryGraphics" object, which is not placed under this panel's root here; changing one
  // pointer alone would leave them on different objects.
  auto& modelView = view.gameObject().AddComponent<ModelView>();
  platform::GameObject* anchor = platform::GameObject::Create("InventoryGraphics");
  inventory.graphics = anchor;
  modelView.model = anchor;

  // The last column holds the address of a field in the panel, so the loop below can fill four
  // differently named fields with the same code. A new stat needs a line here and a higher loop
  // count.
  const struct {
    const char* name;
    const char* caption;
    const char* icon;
    platform::Handle<platform::Text>* text;
  } stats[] = {{"Year", "YEAR", "Icons/Star", &inventory.yearStatsTxt},
               {"FireRate", "FIRE RATE", "Icons/Arrow", &inventory.fireRateStatsTxt},
               {"FireRange", "RANGE", "Icons/Arrow", &inventory.fireRangeStatsTxt},
               {"Power", "POWER", "Icons/Battery", &inventory.firePowerStatsTxt}};
  for (int i = 0; i < 4; ++i) {
    // The steps of 120 put the centres at -340, -460, -580 and -700; with 104-high boxes that
    // leaves 16 between them.
    platform::GameObject& stat = Node(t, std::string("Stat") + stats[i].name, kTop, {330, -340.0f - i * 120}, {380, 104});
    Picture(stat.transform(), "Back", kCentre, {0, 0}, {380, 104}, Palette::Panel, "UI/RoundedPanel").preserveAspect = false;
    Label(stat.transform(), "Caption", stats[i].caption, 36, kTop, {0, -22}, {360, 40}, platform::Color(0.8f, 0.85f, 1, 1));
    *stats[i].text = &Label(stat.transform(), "Value", "0", 52, kBottom, {0, 32}, {360, 60});
  }

  platform::Image& viewport = Picture(t, "Scroll", kTop, {0, -1230}, {1040, 900}, platform::Color(0, 0, 0, 0.25f));
  viewport.raycastTarget = true;  // a drag anywhere on the list scrolls it
  // Clips the rows to the viewport, so those scrolled past its edge do not draw over the model and
  // stats.
  viewport.gameObject().AddComponent<platform::RectMask>();
  auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
  platform::GameObject& content = Node(viewport.transform(), "Content", kTop, {0, 0}, {0, 0});
  auto* rect = content.GetComponent<platform::RectTransform>();
  // Anchored along the viewport's top edge with a top pivot: the content takes the viewport's
  // width and grows downwards as rows are added, so the first row stays at the top.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  auto& layout = content.AddComponent<platform::VerticalLayoutGroup>();
  // Rows keep their own 1020 width and are centred in the 1040 viewport, while their height comes
  // from the LayoutElement. Content height follows the rows: four of them need 4 x 440 = 1760
  // units before any spacing, scrolled through a 900-high window.
  layout.childControlWidth = false;
  layout.childControlHeight = true;
  layout.childForceExpandHeight = false;
  layout.childAlignment = platform::TextAnchor::UpperCenter;
  layout.fitContentHeight = true;
  scroll.content = &content;
  inventory.pos = &content;
  inventory.viewPortTrs = &viewport.gameObject();
  inventory.inventoryItem = &BuildRow(content.transform());
  root.SetActive(false);
  return inventory;
}

}  // namespace Brinehold::Skyvolt
