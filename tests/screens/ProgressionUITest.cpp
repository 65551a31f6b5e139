// The level strip: which number each cell shows, its colour for passed, current and coming levels,
// and the current level's special reward pulsing in place of its number.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/GameData.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "screens/ProgressionUI.h"

namespace {

using namespace Brinehold::Skyvolt;

// Gives the strip the three globals it is tested against: an in-memory save, the tween system and
// a GameData instance. The reward table holds one entry, at level 10, so a cell for another level
// has no reward to show.
class ProgressionUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    engine.AddSystem<platform::TweenSystem>();
    auto data = std::make_unique<GameData>();
    data->levelProgesstionData.data = {{10, ProgesstionType::Drone, false}};
    data->levelProgesstionData.linkData = {{ProgesstionType::Drone, "Icons/Progress_Drone"}};
    GameData::SetInstance(std::move(data));
  }
  // The globals are cleared while the engine is still alive, because it is a member and is
  // destroyed only with the fixture, after this runs.
  void TearDown() override {
    GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  // A strip of `cells` cells at level `level`, after its first run.
  ProgressionUI& Strip(int level, int cells) {
    // The level has to be saved before the frame stepped below, since the strip's first run reads
    // it there.
    Zelk::UserData::SetLevel(level);
    auto* root = platform::GameObject::Create("Strip");
    auto& strip = root->AddComponent<ProgressionUI>();
    for (int i = 0; i < cells; ++i) {
      auto* cell = platform::GameObject::Create("Cell", &root->transform());
      auto& element = cell->AddComponent<ElementProgressionUI>();
      element.backgroundImg = &platform::GameObject::Create("Bg", &cell->transform())->AddComponent<platform::Image>();
      element.lvTxt = &platform::GameObject::Create("Lv", &cell->transform())->AddComponent<platform::Text>();
      element.rewardAds = &platform::GameObject::Create("Reward", &cell->transform())->AddComponent<platform::Image>();
      // Rewards start hidden, so one found active later was switched on by the strip.
      element.rewardAds->gameObject().SetActive(false);
      strip.allElement.emplace_back(&element);
    }
    engine.StepFrames(1);
    return strip;
  }
  // "B" passed, "Y" current, "K" coming, with each cell's number.
  static std::vector<std::string> Cells(const ProgressionUI& strip) {
    std::vector<std::string> out;
    for (const auto& handle : strip.allElement) {
      const ElementProgressionUI& e = *handle;
      const platform::Color& c = e.backgroundImg->color;
      // An unexpected colour becomes "?", which matches no row and so fails the comparison.
      const char* kind = c == strip.yellowColor ? "Y" : c == strip.blueColor ? "B" : c == strip.blackColor ? "K" : "?";
      out.push_back(std::string(kind) + e.lvTxt->text.value());
    }
    return out;
  }

  platform::Engine engine;
};

TEST_F(ProgressionUITest, CellsFollowTheLevel) {
  // At levels 1 and 2 the strip begins at number 1. From level 3 on, the current level sits in the
  // third cell, so the first cell shows level - 2: level 4 begins at 2 and level 10 at 8.
  const struct {
    int level;
    std::vector<std::string> cells;
  } cases[] = {
      {1, {"Y1", "K2", "K3", "K4", "K5", "K6"}},
      {2, {"B1", "Y2", "K3", "K4", "K5", "K6"}},
      {3, {"B1", "B2", "Y3", "K4", "K5", "K6"}},
      {4, {"B2", "B3", "Y4", "K5", "K6", "K7"}},
      {10, {"B8", "B9", "Y10", "K11", "K12", "K13"}},
      {0, {"Y1", "K2", "K3", "K4", "K5", "K6"}},  // a save below level 1 reads as level 1
  };
  for (const auto& c : cases) {
    ProgressionUI& strip = Strip(c.level, 6);
    strip.showSpecialImg = false;
    // Cells() reads the label's text whether or not the label is active, so level 10 still reads
    // "Y10".
    EXPECT_EQ(Cells(strip), c.cells) << "level " << c.level;
    platform::Object::Destroy(&strip.gameObject());
    engine.StepFrames(1);
  }
}

TEST_F(ProgressionUITest, TheCurrentLevelsRewardReplacesItsNumberAndPulses) {
  // Five cells at level 10 hold 8 to 12, so index 2 is the current level and index 3 is level 11.
  ProgressionUI& strip = Strip(10, 5);
  ElementProgressionUI& current = *strip.allElement[2];
  EXPECT_TRUE(current.rewardAds->gameObject().activeSelf());
  EXPECT_FALSE(current.lvTxt->gameObject().activeSelf());
  EXPECT_TRUE(current.pulsing());
  engine.StepFrames(15);
  // The pulse is measured on the background's scale, part-way through, where it must be above its
  // resting size of 1.
  EXPECT_GT(current.backgroundImg->transform().localScale().x, 1.0f);
  // Only the current cell shows a reward; level 11 has none.
  EXPECT_FALSE(strip.allElement[3]->rewardAds->gameObject().activeSelf());
  EXPECT_FALSE(strip.allElement[3]->pulsing());
}

}  // namespace
