// The income upgrade on the road: cash pickups pay their value times the player's income factor, in
// whole cash, and a save holding a broken factor neither breaks the pay nor gets rewritten.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/EventDispatcherExtension.h"
#include "gameplay/RunIncome.h"
#include "tests/gameplay/RoadTestWorld.h"

namespace road_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(RunIncome, TheStoredFactorIsUsedWithinSaneBounds) {
  float tenPurchases = 1.0f;
  for (int i = 0; i < 10; ++i) tenPurchases += 0.2f;  // float steps add up to 2.9999998
  struct Case {
    float stored;
    double used;
  } cases[] = {
      {1.0f, 1.0},  {1.2f, 1.2},  {1.4f, 1.4},  {tenPurchases, 3.0},   {250.6f, 250.6},
      {0.5f, 1.0},  {0.0f, 1.0},  {-3.0f, 1.0}, {-kInf, 1.0},          {kNaN, 1.0},
      {1e30f, RunIncome::kMaxFactor},           {kInf, RunIncome::kMaxFactor},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RunIncome::FactorOf(c.stored), c.used) << "stored " << c.stored;
}

TEST(RunIncome, ARunsPickupsAddUpToTheFactorTimesTheirWorthInWholeCash) {
  // Pickups of 3 at 1.2 are worth 3.6 each: paid one by one and rounded alone they would make 4 + 4
  // + 4 = 12 for 10.8, but the run pays 11 in all.
  struct Case {
    double factor;
    std::vector<uint64_t> pickups;
    uint64_t total;
  } cases[] = {
      {1.0, {15, 36, 20, 3}, 74},
      {1.4, {15, 36, 20, 3}, 104},  // 103.6
      {1.2, {3, 3, 3}, 11},         // 10.8
      {1.2, {1, 1, 1, 1, 1}, 6},    // 1.2 each: 1, 1, 2, 1, 1
      {3.0, {0, 7, 0}, 21},
  };
  for (const Case& c : cases) {
    uint64_t worth = 0, paid = 0;
    for (uint64_t v : c.pickups) {
      const uint64_t share = RunIncome::Share(worth, v, c.factor);
      EXPECT_LE(share, static_cast<uint64_t>(std::ceil(v * c.factor))) << "factor " << c.factor;
      paid += share;
      worth += v;
    }
    EXPECT_EQ(paid, c.total) << "factor " << c.factor;
  }
}

TEST(RunIncome, AbsurdAmountsSaturateInsteadOfWrapping) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  EXPECT_EQ(RunIncome::Share(0, kMax, RunIncome::kMaxFactor), kMax);
  EXPECT_EQ(RunIncome::Share(0, kMax / 2, 4.0), kMax);
  EXPECT_EQ(RunIncome::Share(kMax, 100, 1.0), 0u) << "a run already worth everything gets nothing more";
}

class RunIncomeRoad : public RoadTestWorld {
 protected:
  // Collects a note worth `value` with a fresh collector; returns what the note said it paid.
  uint64_t Collect(uint64_t value) {
    uint64_t announced = 0;
    Zelk::EventDispatcher::Instance()->AddListener<Cash::Collected>(
        this, [&announced](Cash::Collected e) { announced = e.value; });
    Cash* cash = Place<Cash>("Cash");
    cash->SetValue(value);
    Touch(MakeCollector(), *cash);
    Zelk::EventDispatcher::Instance()->RemoveListener<Cash::Collected>();
    return announced;
  }
};

TEST_F(RunIncomeRoad, ANotePaysItsWorthTimesTheIncomeToTheBalanceTheRunAndTheCoins) {
  Zelk::UserData::SetCash(100, false);
  Zelk::UserData::SetIncomeAdded(1.4f);
  EXPECT_EQ(Collect(25), 35u);
  EXPECT_EQ(Zelk::UserData::CurrentCash(), 135u);
  EXPECT_EQ(LevelStats::Instance()->EndGameInfo.CashCollected, 35u);
  EXPECT_EQ(LevelStats::Instance()->EndGameInfo.CashWorth, 25u);
  EXPECT_EQ(Collect(15), 21u);
  EXPECT_EQ(Zelk::UserData::CurrentCash(), 156u);
  EXPECT_EQ(LevelStats::Instance()->EndGameInfo.CashCollected, 56u);
}

TEST_F(RunIncomeRoad, ABrokenStoredIncomePaysSafelyAndStaysAsStored) {
  struct Case {
    float stored;
    uint64_t paidFor25;
  } cases[] = {{-2.0f, 25}, {0.0f, 25}, {kNaN, 25}, {1e30f, 25000}, {kInf, 25000}};
  for (const Case& c : cases) {
    LevelStats::Instance()->EndGameInfo = {};
    Zelk::UserData::SetCash(0, false);
    Zelk::UserData::SetIncomeAdded(c.stored);
    const float stored = Zelk::UserData::IncomeAdded();  // as the store gives it back
    EXPECT_EQ(Collect(25), c.paidFor25) << "stored " << c.stored;
    EXPECT_EQ(Zelk::UserData::CurrentCash(), c.paidFor25) << "stored " << c.stored;
    const float after = Zelk::UserData::IncomeAdded();
    EXPECT_TRUE(after == stored || (std::isnan(after) && std::isnan(stored))) << "stored " << c.stored;
  }
}

TEST_F(RunIncomeRoad, AFullBalanceStaysFull) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  Zelk::UserData::SetCash(kMax - 10, false);
  Zelk::UserData::SetIncomeAdded(2.0f);
  EXPECT_EQ(Collect(25), 50u);
  EXPECT_EQ(Zelk::UserData::CurrentCash(), kMax);
}

}  // namespace
}  // namespace road_test
