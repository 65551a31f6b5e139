/*
 * Builds a stat row with its backing, name and values, and returns the ItemProperties component
 * that points to its texts. The row is returned active; a caller that wants a template hides it.
 */
#include "scenes/screens/ItemPropertiesBuilder.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

ItemProperties& BuildItemPropertiesRow(platform::Transform& parent, const std::string& name,
                                       const std::string& caption, glm::vec2 at, bool withOld) {
  using namespace ScreenWidgets;
  constexpr glm::vec2 kTop{0.5f, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f};
  platform::GameObject& row = Node(parent, name, kTop, at, {820, 100});
  auto& props = row.AddComponent<ItemProperties>();
  Picture(row.transform(), "Back", {0.5f, 0.5f}, {0, 0}, {820, 100}, Palette::PanelLight, "UI/RoundedPanel")
      .preserveAspect = false;
  props.namePropertyTxt = &Label(row.transform(), "Name", caption, 50, kLeft, {210, 0}, {380, 90});
  props.namePropertyTxt->alignment = platform::TextAnchor::MiddleLeft;
  // Without the old value oldStatsTxt is not set, so code using a row must allow for that. The
  // boxes meet without overlapping: measured from the right edge, "Old" spans 390 to 210 and "New"
  // 210 to 10.
  if (withOld) props.oldStatsTxt = &Label(row.transform(), "Old", "0", 50, kRight, {-300, 0}, {180, 90});
  props.newStatsTxt = &Label(row.transform(), "New", "+0", 54, kRight, {-110, 0}, {200, 90}, Palette::Green);
  return props;
}

}  // namespace Brinehold::Skyvolt
