/*
 * Fills one era row by handing consecutive model indices to its cards and counting the unlocked
 * ones.
 */
#include "screens/InventoryItem.h"

#include <fmt/format.h>

#include "platform/ui/Text.h"
#include "screens/PlaneInventoryItem.h"

namespace Brinehold::Skyvolt {

InventoryItem::InventoryItem(const InventoryItem& other)
    : Component(other), eraTxt(other.eraTxt), unlockedTxt(other.unlockedTxt), item(other.item) {}

// A cloned row must point at its own texts and cards, not at the template's.
void InventoryItem::RemapReferences(const platform::CloneMap& map) {
  eraTxt = map.Remap(eraTxt);
  unlockedTxt = map.Remap(unlockedTxt);
  for (auto& card : item) card = map.Remap(card);
}

void InventoryItem::InitInventoryItem(const std::string& text, int index) {
  if (platform::Text* t = eraTxt.get()) t->text = text;
  int unlocked = 0;
  for (size_t i = 0; i < item.size(); ++i) {
    PlaneInventoryItem* card = item[i].get();
    if (!card) continue;
    // Card i shows model index + i: a row starting at 4 with four cards covers models 4 to 7.
    card->Init(index + static_cast<int>(i));
    if (card->Unlocked()) ++unlocked;
    if (platform::Text* t = unlockedTxt.get()) t->text = fmt::format("{}/{}", unlocked, item.size());
  }
}

}  // namespace Brinehold::Skyvolt
