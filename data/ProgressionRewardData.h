// ProgressionRewardData: the reward record of each item of the progression chain, as the item offer
// compares the item owned with the next one. Looked up by the item's index in the chain.
#pragma once

#include <string>
#include <vector>

namespace Brinehold::Skyvolt {

class JsonFields;

struct ItemRewardPrg {
  int itemIdx = 0;     // index of the item in the chain ("ItemProgressLevel")
  std::string Name;    // the reward's name
  std::string Avatar;  // picture of the reward; "" = none

  void Read(JsonFields& fields);
};

class ProgressionRewardData {
 public:
  std::vector<ItemRewardPrg> data;

  // The first reward whose itemIdx equals the argument; an empty record when none.
  ItemRewardPrg GetItemRewardPrg(int itemIdx) const;

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
