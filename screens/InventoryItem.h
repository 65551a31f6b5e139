// InventoryItem: one era row of the inventory: the era's name, "{unlocked}/{cards}" and its cards,
// one per model from the row's first model index on.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Text;
}

namespace Brinehold::Skyvolt {

class PlaneInventoryItem;

class InventoryItem : public platform::Component {
 public:
  platform::Handle<platform::Text> eraTxt;
  platform::Handle<platform::Text> unlockedTxt;
  std::vector<platform::Handle<PlaneInventoryItem>> item;  // the row's cards, left to right

  InventoryItem() = default;
  InventoryItem(const InventoryItem& other);

  void InitInventoryItem(const std::string& text, int index);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
