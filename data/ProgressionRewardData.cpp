/*
 * Loads the reward records from JSON and finds one by its item index with a linear search.
 */
#include "data/ProgressionRewardData.h"

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {

void ItemRewardPrg::Read(JsonFields& f) {
  f.Int("itemIdx", itemIdx);
  f.String("Name", Name);
  f.String("Avatar", Avatar);
}

void ProgressionRewardData::Read(JsonFields& f) {
  f.Array<ItemRewardPrg>("data", data, [](JsonFields& e, ItemRewardPrg& reward) { reward.Read(e); });
}

ItemRewardPrg ProgressionRewardData::GetItemRewardPrg(int itemIdx) const {
  for (const ItemRewardPrg& reward : data)
    if (reward.itemIdx == itemIdx) return reward;
  // The empty record has itemIdx 0, which can also be a real index, so that field alone does not
  // prove a hit.
  return ItemRewardPrg{};
}

}  // namespace Brinehold::Skyvolt
