// The plane collection, opened from the home screen's tab bar and pressed by a finger: which cards
// are silhouettes, greyed or unlockable, the rewarded unlock and the plane it changes on the road,
// the information panel, a save beyond the catalogue, and the way home while a banner shows.
#include <gtest/gtest.h>

#include <string>

#include "persistence/UserData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "screens/PlaneInventoryItem.h"
#include "services/SafeArea.h"
#include "tests/scenario/ProgressionScreensWorld.h"

namespace {

using namespace Brinehold::Skyvolt;
using Zelk::UserData;

class InventoryScenario : public scenario::ProgressionScreensWorld {
 protected:
  // The inventory of a player at model `plane` with `added` years, who has reached `highest` in a
  // run. Level 2: the tab bar shows and no offer opens.
  void OpenWith(int plane, int added, int highest) {
    UserData::SetLevel(2);
    UserData::SetPlaneLevel(plane);
    UserData::SetYearAdded(added);
    UserData::SetHighestNumberYearInGame(highest);
    Load();
    Seconds(1);  // the cover the scene starts behind fades out
    Press("ToggleGroup/InventoryTab");
    Frames(2);
    ASSERT_TRUE(Shown("InventoryUI/Title"));
  }
  // The card of catalogue model `m` (four per era row).
  static std::string Card(int m) { return "Content/Era" + std::to_string(m / 4) + "/Card" + std::to_string(m % 4); }
  PlaneInventoryItem* CardItem(int m) const { return ui.Find<PlaneInventoryItem>(Card(m)); }
  bool Black(int m) const {
    auto* icon = ui.Find<platform::Image>(Card(m) + "/Plane");
    return icon && icon->color.r == 0 && icon->color.g == 0 && icon->color.b == 0;
  }
  // A finger drags the era rows up by `pixels` and lets go.
  void DragRowsUp(float pixels) {
    auto* view = ui.Find<platform::RectTransform>("InventoryUI/Scroll");
    ASSERT_TRUE(view);
    glm::vec2 at = view->screenCenter();
    input->PointerDown(0, at);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
      input->PointerMove(0, at + glm::vec2(0, pixels * i / 10));
      Frames(1);
    }
    input->PointerUp(0, at + glm::vec2(0, pixels));
    Seconds(1);
  }
  bool StatsPressable(int m) const {
    auto* b = ui.Find<platform::Button>(Card(m) + "/Stats");
    return b && b->IsInteractable();
  }
};

TEST_F(InventoryScenario, ANewPlayerSeesTheFirstModelAndSilhouettesOfTheOnesNotYetReached) {
  OpenWith(0, 0, 1900);
  EXPECT_EQ(TextOf("Era0/Era"), "Primitive Era");
  EXPECT_EQ(TextOf("Era2/Era"), "Mordern Era");
  EXPECT_EQ(TextOf("Era0/Unlocked"), "1/4");
  EXPECT_EQ(TextOf("Era1/Unlocked"), "0/4");
  EXPECT_EQ(TextOf(Card(0) + "/Year"), "1900");
  EXPECT_FALSE(Black(0));
  EXPECT_TRUE(StatsPressable(0));
  ASSERT_TRUE(CardItem(1));
  EXPECT_TRUE(Black(1)) << "1910 is above the highest year reached";
  EXPECT_FALSE(StatsPressable(1));
  EXPECT_FALSE(Shown(Card(1) + "/Unlock"));
  EXPECT_TRUE(Black(15));
  EXPECT_EQ(TextOf("StatYear/Value"), "1900");
  EXPECT_EQ(TextOf("StatPower/Value"), "5");
}

TEST_F(InventoryScenario, ModelsReachedInARunButAboveThePlayersAreGreyAndTheNextOneUnlockable) {
  OpenWith(0, 0, 1935);
  EXPECT_FALSE(Black(1));
  EXPECT_TRUE(Shown(Card(1) + "/Unlock"));
  EXPECT_FALSE(Shown(Card(1) + "/Stats"));
  EXPECT_EQ(TextOf(Card(1) + "/Unlock/Progress"), "Get 0/1") << "the first unlock is one video";
  EXPECT_TRUE(Shown(Card(2) + "/Grey"));
  EXPECT_TRUE(StatsPressable(3));
  EXPECT_TRUE(Black(4));
}

struct UnlockCase {
  int plane, added;
  const char* before;  // the card's progress text before the video
  int planeAfter, addedAfter;
  const char* after;   // the next card's progress text after the rebuild
};

class InventoryUnlock : public InventoryScenario, public ::testing::WithParamInterface<UnlockCase> {};

// The shipped catalogue: models ten years apart, 2 years per video, 5 videos.
INSTANTIATE_TEST_SUITE_P(Videos, InventoryUnlock,
                         ::testing::Values(UnlockCase{0, 3, "Get 0/1", 1, 0, "Get 0/5"},  // one video completes model 1
                                           UnlockCase{1, 4, "Get 2/5", 1, 6, "Get 3/5"},  // 6 years short: 3 videos
                                           UnlockCase{1, 8, "Get 4/5", 2, 0, "Get 0/5"}));  // the last one reaches 1920

TEST_P(InventoryUnlock, ARewardedUnlockAddsItsYearsAndMayChangeThePlaneOnTheRoad) {
  const UnlockCase c = GetParam();
  WithAds();
  const int32_t yearCost = UserData::YearCost();
  OpenWith(c.plane, c.added, 2100);
  const int next = c.plane + 1;
  ASSERT_EQ(TextOf(Card(next) + "/Unlock/Progress"), c.before);
  const int32_t yearLevel = UserData::YearLevel();
  ASSERT_TRUE(VideoReady());
  Press(Card(next) + "/Unlock");
  ASSERT_TRUE(RunUntil([&] { return UserData::YearLevel() != yearLevel; }, 20)) << "the video's reward";
  Frames(2);
  const int years = c.plane == 0 ? 10 - c.added : 2;
  EXPECT_EQ(UserData::YearLevel(), yearLevel + years);
  EXPECT_EQ(UserData::YearCost(), yearCost + years * 100);
  EXPECT_EQ(UserData::PlaneLevel(), c.planeAfter);
  EXPECT_EQ(UserData::YearAdded(), c.addedAfter);
  ASSERT_TRUE(Plane());
  EXPECT_EQ(Plane()->data.level, c.planeAfter) << "the plane on the road";
  EXPECT_EQ(TextOf(Card(c.planeAfter + 1) + "/Unlock/Progress"), c.after) << "the rows are rebuilt";
}

TEST_F(InventoryScenario, TheStatsButtonOpensTheInformationPanelWithTheModelsEra) {
  OpenWith(15, 0, 2100);
  struct Case {
    int model;
    const char* era;
    const char* fireRange;
  };
  for (Case c : {Case{3, "Primitive Era", "26"}, Case{7, "Middle Era", "34"}, Case{8, "Modern Era", "36"},
                 Case{12, "Future Era", "44"}}) {
    SCOPED_TRACE(c.model);
    if (c.model == 8) DragRowsUp(900);  // the last two eras are below the list's fold
    Press(Card(c.model) + "/Stats");
    Frames(2);
    ASSERT_TRUE(Shown("PlaneInforUI/MainFrame"));
    EXPECT_EQ(UserData::PlaneInforLevel(), c.model);
    EXPECT_EQ(TextOf("PlaneInforUI/MainFrame/Body/Era"), c.era);
    EXPECT_EQ(TextOf("PlaneInforUI/MainFrame/Body/FireRange/Value"), c.fireRange);
    Press("PlaneInforUI/MainFrame/Body/Exit");
    Seconds(1);
    ASSERT_FALSE(Shown("PlaneInforUI/MainFrame"));
  }
  Press("ToggleGroup/HomeTab");
  Frames(2);
  EXPECT_FALSE(Shown("InventoryUI/Title")) << "the home tab closes the hangar";
  EXPECT_TRUE(Shown("HomeUI/Play"));
}

TEST_F(InventoryScenario, ASaveBeyondTheCatalogueOpensOnTheLastModel) {
  OpenWith(40, 0, 2100);
  EXPECT_EQ(TextOf("StatYear/Value"), "2050");
  EXPECT_FALSE(Black(15)) << "every model is at or below the player's";
  EXPECT_EQ(TextOf("Era3/Unlocked"), "4/4");
}

// The banner strip at the screen's bottom edge takes the touches that land on it, as a phone's does.
class BannerScenario : public InventoryScenario {
 protected:
  void TearDown() override {
    SafeArea::ClearBannerSource();
    InventoryScenario::TearDown();
  }
  // The ads with their banner's height reaching the screens, as start-up connects them.
  void WithBanner() {
    WithAds();
    SafeArea::SetBannerSource({[this] { return ads->GetBannerHeight(); },
                               [this](std::function<void()> call) { return ads->SubscribeBannerHeightChanged(std::move(call)); },
                               [this](int ticket) { ads->UnsubscribeBannerHeightChanged(ticket); }});
  }
  // Every button, tab and switch of the game's screens that is on screen now, with its rectangle.
  std::vector<std::pair<std::string, platform::Rect>> Pressables() const {
    std::vector<std::pair<std::string, platform::Rect>> out;
    for (platform::Selectable* s : engine.FindObjectsOfType<platform::Selectable>())
      if (ctrl && s->transform().IsChildOf(ctrl->transform()))
        if (auto* rect = s->GetComponent<platform::RectTransform>())
          out.emplace_back(s->gameObject().name(), rect->screenRect());
    return out;
  }
};

TEST_F(BannerScenario, WithABannerShowingNothingPressableLiesUnderItAndTheHomeTabLeadsBackFromTheInventory) {
  WithBanner();
  UserData::SetLevel(2);
  Load();
  ASSERT_TRUE(RunUntil([this] { return ads->GetBannerHeight() > 0; }, 20)) << "a banner shows";
  Seconds(1);
  const float banner = ads->GetBannerHeight();
  ASSERT_TRUE(Shown("ToggleGroup/HomeTab"));
  const auto home = Pressables();
  ASSERT_GT(home.size(), 5u);
  for (const auto& [name, rect] : home) EXPECT_GE(rect.y, banner - 0.5f) << name << " lies under the banner";

  Press("ToggleGroup/InventoryTab");
  Frames(2);
  ASSERT_TRUE(Shown("InventoryUI/Title"));
  Press("ToggleGroup/HomeTab");
  Frames(2);
  EXPECT_FALSE(Shown("InventoryUI/Title")) << "the home tab closed the hangar";
  // And the run starts from the home screen under the banner's top.
  Press("HomeUI/Play");
  Frames(2);
  EXPECT_EQ(State(), eRunState::Running);
}

}  // namespace
