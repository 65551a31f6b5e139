// A level played with fingers alone, through SDL's event queue as a phone delivers them (no
// mouse event at all): the home screen's play button, the steering drag with a second finger
// landing on the glass and the first sliding off the edge, the end-of-run screens, the reload,
// the next level's tab bar (ranking, planes, home), and its run's pause and resume.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/DragMovementCtrl.h"
#include "persistence/UserData.h"
#include "platform/ui/UISystem.h"
#include "screens/UICtrl.h"
#include "tests/scenario/GameSceneWorld.h"
#include "tests/scenario/PhoneScreen.h"

namespace {

using Brinehold::Skyvolt::eRunState;
using Brinehold::Skyvolt::UICtrl;

class TouchOnlyScenario : public scenario::GameSceneWorld {
 protected:
  void SetUp() override {
    GameSceneWorld::SetUp();
    engine.AddSystem<platform::UISystem>();
  }
};

TEST_F(TouchOnlyScenario, FingersAlonePlayALevelThroughItsScreensAndPauseTheNext) {
  LoadGameScene();
  scenario::PhoneScreen phone(engine, *input, 1080, 1920);
  phone.Frames(40);  // the scene's cover fades away
  ASSERT_TRUE(phone.Tap("HomeUI/Play")) << "the play button does not take a finger";
  ASSERT_EQ(State(), eRunState::Running);

  // The drag: 100 pixels of finger on a 1080-pixel screen is one unit of road.
  const float startX = PlayerAt().x;
  phone.Down(1, {540, 900});
  phone.Frame();
  phone.Move(1, {640, 900});
  phone.Frames(60);
  EXPECT_NEAR(PlayerAt().x, startX + 1, 0.02);
  // A second finger lands and sweeps across: the steering stays with the first.
  phone.Down(2, {300, 600});
  phone.Frame();
  phone.Move(2, {0, 600});
  phone.Frames(30);
  EXPECT_NEAR(PlayerAt().x, startX + 1, 0.02) << "the second finger steered";
  phone.Up(2, {0, 600});
  phone.Frame();
  // The first finger slides off the right edge: it counts as held at the edge, so the plane goes
  // as far as the road allows, and its lift out there ends the drag.
  phone.Move(1, {1500, 900});
  phone.Frames(90);
  EXPECT_NEAR(PlayerAt().x, 4, 1e-3);
  phone.Up(1, {1700, 950});
  phone.Frame();
  EXPECT_FALSE(player->dragCtrl->IsDragging());
  EXPECT_EQ(State(), eRunState::Running);

  // The plane flies the rest of the level on its own.
  ASSERT_TRUE(phone.FramesUntil([&] { return State() == eRunState::Ended; }, 180));

  // The end-of-run screens, each button pressed by a finger as it comes, until the next visit's home.
  // The visit's controller by handle: a new one may well sit at the same address once this is freed.
  platform::Handle<UICtrl> visit(UICtrl::Instance());
  std::vector<std::string> tapped;
  const std::vector<std::string> buttons = {"RewardModelUI/Claim", "EndGameInfoUI/MainFrame/Body/Next",
                                            "EndGameOfferUI/MainFrame/Body/Skip", "RetryUI/MainFrame/Body/Retry"};
  const bool reloaded = phone.FramesUntil(
      [&] {
        if (!visit && phone.Reachable("HomeUI/Play")) return true;
        for (const std::string& b : buttons)
          if (phone.Tap(b)) {
            tapped.push_back(b);
            break;
          }
        return false;
      },
      60);
  ASSERT_TRUE(reloaded) << "the screens never came back to the home screen";
  EXPECT_NE(std::find(tapped.begin(), tapped.end(), "EndGameInfoUI/MainFrame/Body/Next"), tapped.end());
  EXPECT_NE(std::find(tapped.begin(), tapped.end(), "EndGameOfferUI/MainFrame/Body/Skip"), tapped.end());
  EXPECT_EQ(Zelk::UserData::CurrentLevel(), 2);

  // The next level's home has the tab bar: the ranking, the planes and back home, by finger.
  phone.Frames(40);
  auto shown = [&](const char* path) { return phone.driver().Find(path) != nullptr; };
  ASSERT_TRUE(phone.Tap("ToggleGroup/LeaderboardTab"));
  phone.Frames(30);
  EXPECT_TRUE(shown("LeaderBoardUI"));
  ASSERT_TRUE(phone.Tap("ToggleGroup/InventoryTab"));
  phone.Frames(30);
  EXPECT_TRUE(shown("InventoryUI/Title"));
  EXPECT_FALSE(shown("LeaderBoardUI"));
  ASSERT_TRUE(phone.Tap("ToggleGroup/HomeTab"));
  phone.Frames(30);
  EXPECT_FALSE(shown("InventoryUI/Title"));

  // The run's pause button and the popup's resume, by finger.
  ASSERT_TRUE(phone.Tap("HomeUI/Play"));
  ASSERT_EQ(State(), eRunState::Running);
  phone.Frames(30);
  ASSERT_TRUE(phone.Tap("InGameUI/Setting")) << "the in-run pause button does not take a finger";
  EXPECT_EQ(State(), eRunState::Paused);
  ASSERT_TRUE(phone.FramesUntil([&] { return phone.Reachable("SettingPopup/Frame/Resume"); }, 2));
  ASSERT_TRUE(phone.Tap("SettingPopup/Frame/Resume"));
  EXPECT_EQ(State(), eRunState::Running);
}

}  // namespace
