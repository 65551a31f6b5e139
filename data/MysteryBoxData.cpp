/*
 * Loads the mystery-box prizes from JSON and draws one by weight. A draw takes two steps on the
 * same pool: TotalWeight gives the upper end of the roll, then PickIndex turns the roll into an
 * index. Both take the pool as an argument instead of using the loaded prizes, so a caller can
 * draw from a reduced copy.
 */
#include "data/MysteryBoxData.h"

#include <array>

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {
namespace {
// Ordered by the numeric value of Reward; a new kind needs its name at the matching position.
constexpr std::array<std::string_view, 4> kRewardNames = {"Coin", "Hand", "Gun", "Drone"};
}

std::string_view RewardName(Reward reward) {
  int value = static_cast<int>(reward);
  return IsRewardValue(value) ? kRewardNames[static_cast<std::size_t>(value)] : std::string_view{};
}

std::optional<Reward> ParseReward(std::string_view name) {
  for (std::size_t i = 0; i < kRewardNames.size(); ++i)
    if (kRewardNames[i] == name) return static_cast<Reward>(i);
  return std::nullopt;
}

bool IsRewardValue(int value) { return value >= 0 && value < static_cast<int>(kRewardNames.size()); }

bool MysterBox::operator==(const MysterBox& other) const {
  return type.reward == other.type.reward && amountReward == other.amountReward &&
         opportunityClaim == other.opportunityClaim && specialReward == other.specialReward;
}

void MysterBox::Read(JsonFields& f) {
  f.Enum<Reward>("type", type.reward, &ParseReward, &IsRewardValue);
  f.UInt32("amountReward", amountReward);
  f.Float("opportunityClaim", opportunityClaim);
  f.Bool("specialReward", specialReward, JsonFields::Need::Optional);
}

void MysteryBoxData::Read(JsonFields& f) {
  f.Array<MysterBox>("data", data, [](JsonFields& e, MysterBox& prize) { prize.Read(e); });
}

float MysteryBoxData::TotalWeight(const std::vector<MysterBox>& pool) {
  float total = 0;
  for (const MysterBox& prize : pool) total += prize.opportunityClaim;
  return total;
}

// With weights 50, 30 and 20 and a roll of 60, the first prize is passed and leaves 10, which is
// within 30, so index 1 is drawn.
std::optional<std::size_t> MysteryBoxData::PickIndex(const std::vector<MysterBox>& pool, float roll) {
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (roll <= pool[i].opportunityClaim) return i;
    roll -= pool[i].opportunityClaim;
  }
  return std::nullopt;
}

}  // namespace Brinehold::Skyvolt
