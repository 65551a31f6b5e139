/*
 * Tests the weighted draw with fixed rolls in place of random ones, so results are repeatable, and
 * the conversion between rewards and their names.
 */
#include "data/MysteryBoxData.h"

#include <gtest/gtest.h>

namespace Brinehold::Skyvolt {
namespace {

std::vector<MysterBox> Weights(std::initializer_list<float> weights) {
  std::vector<MysterBox> pool;
  std::uint32_t amount = 100;
  for (float w : weights) {
    pool.push_back({{Reward::Coin}, amount, w, false});
    amount += 100;
  }
  return pool;
}

// The running sums are 1, 2 and 4, and the first sum that reaches the roll wins: 1.5 gives index
// 1, exactly 2 still gives 1, and 4.5 lies past the total.
TEST(MysteryBoxData, PickIndexWalksThePoolByWeight) {
  const auto pool = Weights({1, 1, 2});
  EXPECT_EQ(MysteryBoxData::TotalWeight(pool), 4);
  struct Case {
    float roll;
    std::optional<std::size_t> index;
  } cases[] = {{0, 0}, {1, 0}, {1.5f, 1}, {2, 1}, {2.01f, 2}, {4, 2}, {4.5f, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    EXPECT_EQ(MysteryBoxData::PickIndex(pool, c.roll), c.index);
  }
  EXPECT_EQ(MysteryBoxData::PickIndex({}, 0), std::nullopt);
}

TEST(MysteryBoxData, HeaviestOfOneOneTwoIsDrawnHalfTheTime) {
  const auto pool = Weights({1, 1, 2});
  const int steps = 4000;
  int third = 0;
  // Evenly spread rolls over [0, total] stand for the uniform draw.
  for (int i = 0; i <= steps; ++i) {
    float roll = MysteryBoxData::TotalWeight(pool) * static_cast<float>(i) / steps;
    if (MysteryBoxData::PickIndex(pool, roll) == 2u) ++third;
  }
  // Index 2 takes the rolls above 2 up to 4, which is 2000 of the 4001 steps, or about 0.4999.
  EXPECT_NEAR(static_cast<double>(third) / (steps + 1), 0.5, 0.001);
}

TEST(MysteryBoxData, RewardNamesRoundTrip) {
  for (int value = 0; value <= 3; ++value) {
    auto reward = static_cast<Reward>(value);
    EXPECT_EQ(ParseReward(RewardName(reward)), reward);
  }
  // Names are matched with their case.
  EXPECT_EQ(ParseReward("coin"), std::nullopt);
  EXPECT_EQ(RewardName(static_cast<Reward>(9)), "");
}

}  // namespace
}  // namespace Brinehold::Skyvolt
