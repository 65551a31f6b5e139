/*
 * Reads the item chain and finds an item by its level field, whatever its place in the list.
 */
#include "data/ItemProgressionData.h"

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {

void ItemProgressionInfo::Read(JsonFields& f) {
  using Need = JsonFields::Need;
  f.Int("level", level);
  f.String("Name", Name);
  f.String("Avatar", Avatar);
  // An absent bonus stays 0 without a problem line, while one of the wrong type is still reported.
  f.Float("bonusYear", bonusYear, Need::Optional);
  f.Float("bonusFireRate", bonusFireRate, Need::Optional);
  f.Float("bonusRange", bonusRange, Need::Optional);
  f.Float("bonusDamage", bonusDamage, Need::Optional);
  f.Float("progressAddValue", progressAddValue);
}

void ItemProgressionData::Read(JsonFields& f) {
  f.Array<ItemProgressionInfo>("data", data,
                               [](JsonFields& e, ItemProgressionInfo& item) { item.Read(e); });
}

// The first match wins when levels repeat, and the caller gets a copy that later changes to data
// don't touch.
ItemProgressionInfo ItemProgressionData::GetItemProgressionInfo(int level) const {
  for (const ItemProgressionInfo& item : data)
    if (item.level == level) return item;
  return ItemProgressionInfo{};
}

}  // namespace Brinehold::Skyvolt
