// ItemProgressionData: the chain of progression items the player fills a little after each run and
// then claims. An item's level is its index in the chain (the save's "ItemProgressLevel").
#pragma once

#include <string>
#include <vector>

namespace Brinehold::Skyvolt {

class JsonFields;

struct ItemProgressionInfo {
  int level = 0;               // index of the item in the chain
  std::string Name;            // shown while it fills and on its offer
  std::string Avatar;          // picture of the item (also the fill picture); "" = none
  float bonusYear = 0;         // offer row "Year"
  float bonusFireRate = 0;     // offer row "Fire Rate"
  float bonusRange = 0;        // offer row "Range"
  float bonusDamage = 0;       // offer row "Fire Shoot"
  float progressAddValue = 0;  // percent of the item earned per run

  void Read(JsonFields& fields);
};

class ItemProgressionData {
 public:
  std::vector<ItemProgressionInfo> data;

  const std::vector<ItemProgressionInfo>& dataItem() const { return data; }
  // The first item whose level equals `level`; an empty record (no name, no picture, zeros) when none.
  ItemProgressionInfo GetItemProgressionInfo(int level) const;

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
