/*
 * Builds the item badge of the run summary with its progress cover and the marker for its resting
 * place. The badge is one node holding picture, cover, percent and name, so moving or scaling that
 * node carries them together, while the title stays outside it. ItemProgressionUI receives
 * pointers to the parts, and the whole tree is left hidden.
 */
#include "scenes/screens/ItemProgressionUIBuilder.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

ItemProgressionUI& BuildItemProgressionUI(platform::Transform& parent) {
  using namespace ScreenWidgets;
  constexpr glm::vec2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f};
  platform::GameObject& root = Node(parent, "ItemProgressionUI", kTop, {0, -700}, {900, 900});
  auto& ui = root.AddComponent<ItemProgressionUI>();
  platform::Transform& t = root.transform();
  ui.title = &Label(t, "Title", "NEW ITEM", 64, kTop, {0, -40}, {800, 80}, Palette::Yellow).gameObject();
  platform::GameObject& badge = Node(t, "Badge", kCentre, {0, 0}, {460, 560});
  ui.mainTrs = &badge;
  platform::Transform& b = badge.transform();
  Picture(b, "Back", kCentre, {0, 30}, {440, 440}, Palette::PanelLight, "UI/RoundedPanel").preserveAspect = false;
  // This picture and the cover below share position, size and starting icon. The cover only lines
  // up while both show the same item, so a change of icon concerns both.
  ui.mainImg = &Picture(b, "Item", kCentre, {0, 30}, {380, 380}, platform::Color::White(), "Icons/Item_LeatherCap");
  // The same picture, darkened, covers the part not yet earned, from the top down.
  platform::Image& fill = Picture(b, "Fill", kCentre, {0, 30}, {380, 380}, platform::Color(0.1f, 0.1f, 0.15f, 0.85f),
                                  "Icons/Item_LeatherCap");
  // A vertical fill with origin 1 starts at the top edge. With 30 percent earned, a cover of 0.7
  // leaves the lowest 30 percent of the picture clear.
  fill.type = platform::Image::Type::Filled;
  fill.fillMethod = platform::Image::FillMethod::Vertical;
  fill.fillOrigin = 1;
  ui.progressImg = &fill;
  // Added after the cover, so the number is drawn on top of it and is not darkened.
  ui.itemProgressTxt = &Label(b, "Percent", "0%", 80, kCentre, {0, 30}, {380, 120});
  ui.itemName = &Label(b, "Name", "", 56, kCentre, {0, -240}, {800, 80});
  // Where the filled badge rests: small, above the summary's dial.
  platform::GameObject& place = Node(t, "BadgePlace", kCentre, {330, 330}, {460, 560});
  // The marker has the badge's own size and draws nothing. At this scale 460 x 560 becomes 161 x
  // 196.
  place.transform().SetLocalScale(glm::vec3(0.35f));
  ui.targetHandPlace = &place;
  root.SetActive(false);
  return ui;
}

}  // namespace Brinehold::Skyvolt
