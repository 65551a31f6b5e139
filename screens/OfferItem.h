// OfferItem: whether a progression item is still to be earned: true while "ItemProgressLevel" is not
// above the number of items of the chain. OldItem and NewItem are the reward records of the item
// before and at the player's place in the chain.
#pragma once

#include "data/ProgressionRewardData.h"

namespace Brinehold::Skyvolt {

class OfferItem {
 public:
  ItemRewardPrg OldItem;
  ItemRewardPrg NewItem;
  bool HasAvailable = false;

  bool CheckAvailableItem();
};

}  // namespace Brinehold::Skyvolt
