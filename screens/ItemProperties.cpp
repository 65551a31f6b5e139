/*
 * Writes a name and numbers into the labels of one stat row, passing over a label whose handle is
 * empty.
 */
#include "screens/ItemProperties.h"

#include <fmt/format.h>

#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

ItemProperties::ItemProperties(const ItemProperties& other)
    : Component(other), namePropertyTxt(other.namePropertyTxt), oldStatsTxt(other.oldStatsTxt),
      newStatsTxt(other.newStatsTxt) {}

// The copy constructor leaves the handles on the source row's labels, so each one goes through the
// clone map here; a handle left out could make the copy write into the source row.
void ItemProperties::RemapReferences(const platform::CloneMap& map) {
  namePropertyTxt = map.Remap(namePropertyTxt);
  oldStatsTxt = map.Remap(oldStatsTxt);
  newStatsTxt = map.Remap(newStatsTxt);
}

void ItemProperties::Show(const std::string& nameProperty, float newStats) {
  if (platform::Text* t = namePropertyTxt.get()) t->text = nameProperty;
  if (platform::Text* t = newStatsTxt.get()) t->text = fmt::format("+{}", newStats);
}

void ItemProperties::ShowWeapon(float oldStats, float newStats) {
  if (platform::Text* t = oldStatsTxt.get()) t->text = fmt::format("{}", oldStats);
  if (platform::Text* t = newStatsTxt.get()) t->text = fmt::format("+{}", newStats);
}

}  // namespace Brinehold::Skyvolt
