// MysteryBoxData: the prizes hidden in the boxes of the mystery-box screen, one box per prize,
// each with a draw weight. Only Coin prizes are paid out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Brinehold::Skyvolt {

class JsonFields;

enum class Reward : std::int32_t { Coin = 0, Hand = 1, Gun = 2, Drone = 3 };

std::string_view RewardName(Reward reward);  // "Coin"...; "" for no value
std::optional<Reward> ParseReward(std::string_view name);
bool IsRewardValue(int value);

struct TypeReward {
  Reward reward = Reward::Coin;  // kind of prize
};

struct MysterBox {
  TypeReward type;                 // kind of prize; written as "type": "Coin" in the file
  std::uint32_t amountReward = 0;  // cash paid for a Coin prize, and the number shown on the box
  float opportunityClaim = 0;      // draw weight: chance = weight / sum of the weights left in the pool
  bool specialReward = false;      // opened with a key, it is celebrated with the claim popup

  bool operator==(const MysterBox& other) const;
  void Read(JsonFields& fields);
};

class MysteryBoxData {
 public:
  std::vector<MysterBox> data;

  const std::vector<MysterBox>& Data() const { return data; }

  // Sum of the weights of `pool`.
  static float TotalWeight(const std::vector<MysterBox>& pool);
  // The weighted draw with `roll` already drawn uniformly in [0, TotalWeight(pool)]: walks the pool
  // in order, taking the first prize whose weight is not below what is left of the roll.
  // Nothing for an empty pool (or a roll past the total).
  static std::optional<std::size_t> PickIndex(const std::vector<MysterBox>& pool, float roll);

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
