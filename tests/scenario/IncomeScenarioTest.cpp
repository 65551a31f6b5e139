// The income upgrade over a whole run: the shipped first level flown without steering, once by a new
// player and once by a player whose income upgrades add up to a factor of 1.4. Same seed, same road,
// same shots: the second run's pickups pay 1.4 times the first's, the counter and the summary say
// so, and nothing else the run pays changes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "gameplay/LevelStats.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/engine/Random.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"
#include "tests/scenario/GameSceneWorld.h"

namespace {

using Brinehold::Skyvolt::eRunState;
using Brinehold::Skyvolt::LevelStats;
using Zelk::UserData;

const char* kNext = "EndGameInfoUI/MainFrame/Body/Next";
const char* kSummaryCash = "EndGameInfoUI/MainFrame/Body/Cash";

struct RunPay {
  uint64_t worth = 0;      // the pickups' own values
  uint64_t collected = 0;  // what they paid (the run's statistics)
  uint64_t balance = 0;    // the balance when the summary opened (money tables included)
  std::string summary;     // the summary's cash line
  int shots = 0;
};

class IncomeScenario : public scenario::GameSceneWorld {
 protected:
  void SetUp() override {
    GameSceneWorld::SetUp();
    engine.AddSystem<platform::UISystem>();
  }

  // A fresh save holding `income`, level 1 played from the home screen to the end-of-run summary.
  RunPay PlayLevelOne(float income) {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Random::InitState(7);
    UserData::SetIncomeAdded(income);
    RunPay pay;
    if (!loaded_) {
      LoadGameScene();
      loaded_ = true;
    } else {
      // The templates are registered already: the scene is loaded again, as the next run loads it.
      engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
      Frames(1);
      player = engine.FindObjectOfType<Brinehold::Skyvolt::PlayerCtrl>();
      group = engine.FindObjectOfType<Brinehold::Skyvolt::MachineCollector>();
      EXPECT_TRUE(player && group);
    }
    Seconds(0.6f);  // the cover fades
    EXPECT_TRUE(driver.Press("HomeUI/Play"));
    EXPECT_TRUE(RunUntil([&] { return State() == eRunState::Ended; }, 120)) << "at z = " << PlayerAt().z;
    const auto& info = LevelStats::Instance()->EndGameInfo;
    pay.worth = info.CashWorth;
    pay.collected = info.CashCollected;
    pay.shots = info.TotalBulletSpawn;
    EXPECT_TRUE(RunUntil([&] { return driver.Find(kNext) != nullptr; }, 15));
    pay.balance = UserData::CurrentCash();
    auto* line = driver.Find<platform::Text>(kSummaryCash);
    pay.summary = line ? line->text : "<no summary>";
    return pay;
  }

  platform::UiDriver driver{engine};
  bool loaded_ = false;
};

TEST_F(IncomeScenario, AnIncomeOfOnePointFourMakesTheSameRunPayOnePointFourTimesTheCash) {
  const RunPay plain = PlayLevelOne(1.0f);
  const RunPay income = PlayLevelOne(1.4f);
  ASSERT_GT(plain.worth, 0u) << "the run must pick up cash for the comparison to mean anything";
  ASSERT_EQ(income.shots, plain.shots) << "the two runs flew differently";
  ASSERT_EQ(income.worth, plain.worth) << "the two runs picked up different notes";

  EXPECT_EQ(plain.collected, plain.worth) << "a new player's income changes nothing";
  EXPECT_EQ(income.collected, static_cast<uint64_t>(std::floor(1.4 * static_cast<double>(plain.worth) + 0.5)));
  EXPECT_EQ(plain.summary, "+" + std::to_string(plain.collected));
  EXPECT_EQ(income.summary, "+" + std::to_string(income.collected));
  // The balance grew by exactly the extra the pickups paid: the income went in once, and what the
  // run pays otherwise (money tables) is the same.
  EXPECT_EQ(income.balance - plain.balance, income.collected - plain.collected);
}

}  // namespace
