/*
 * Fetches the reward records on both sides of the player's place in the chain; without GameData
 * the answer is false and both records keep their earlier values.
 */
#include "screens/OfferItem.h"

#include "data/GameData.h"
#include "persistence/UserData.h"

namespace Brinehold::Skyvolt {

bool OfferItem::CheckAvailableItem() {
  const GameData* data = GameData::Ins();
  const int level = Zelk::UserData::ItemProgressLevel();
  // With 5 items, level 5 still counts and level 6 does not.
  HasAvailable = data && level <= static_cast<int64_t>(data->itemProgressionData.dataItem().size());
  if (data) {
    OldItem = data->GetItemRewardPrg(level - 1);
    NewItem = data->GetItemRewardPrg(level);
  }
  return HasAvailable;
}

}  // namespace Brinehold::Skyvolt
