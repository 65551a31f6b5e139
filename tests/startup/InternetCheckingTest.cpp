/*
 * Drives the network watch by switching the device's network mode and observing what happens to
 * game time. The first call to InternetChecking::Instance() starts the watch, so whether Offline()
 * comes before or after it decides which path is tested: an immediate freeze or one at a later
 * check. The tests then step frames and read the time scale, the loading mask, the log and the
 * seconds gathered by GameClock.
 */
#include "services/InternetChecking.h"

#include "platform/resources/Templates.h"
#include "platform/ui/Text.h"
#include "services/LoadingMask.h"
#include "tests/startup/StartupWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Zelk::InternetChecking;
using Zelk::LoadingMask;

// Counts the frames and the game time it lives through: what a run would do.
class GameClock : public platform::Component {
 public:
  void Update() override {
    ++frames;
    // The delta is scaled game time, so frames stepped during a freeze add nothing here.
    gameSeconds += platform::Time::deltaTime();
  }
  int frames = 0;
  float gameSeconds = 0;
};

class InternetCheckingTest : public startup_test::StartupWorld {
 protected:
  void SetUp() override {
    StartupWorld::SetUp();
    platform::Templates::Register(LoadingMask::kResourcePath, &LoadingMask::BuildTemplate);
    Scene(0, [] {});
    engine.LoadSceneImmediate(0);
    clock = &platform::GameObject::Create("Clock")->AddComponent<GameClock>();
  }
  void Offline() { platform::Device::SetNetworkMode(platform::NetworkMode::Offline); }
  void Online() { platform::Device::SetNetworkMode(platform::NetworkMode::Online); }
  // Initialized() is asked first so that the question never reaches Instance() while no mask
  // exists.
  bool MaskShown() { return LoadingMask::Initialized() && LoadingMask::Instance()->IsShowing(); }

  GameClock* clock = nullptr;
};

TEST_F(InternetCheckingTest, OfflineAtStartFreezesAtOnceBehindTheMask) {
  Offline();
  testing_support::ScopedLogCapture log;
  // No frame is stepped before the expectations, so the first check must happen during creation
  // itself.
  InternetChecking::Instance();
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(MaskShown());
  EXPECT_NE(LoadingMask::Instance()->contentText->text.value().find("NO INTERNET.."), std::string::npos);
  EXPECT_NE(LoadingMask::Instance()->contentText->text.value().find("--network online"), std::string::npos)
      << "a desktop says how to play without a network";
  EXPECT_TRUE(log.Contains("NO INTERNET"));
  // 600 frames of 1/60 s are 10 s, long enough to reach the next periodic check as well.
  Frames(600);
  EXPECT_EQ(platform::Time::timeScale(), 0);  // no time-out
  EXPECT_FLOAT_EQ(clock->gameSeconds, 0);
}

TEST_F(InternetCheckingTest, ALostNetworkIsSeenAtTheNextTenSecondCheckNotBefore) {
  InternetChecking::Instance();
  engine.Advance(3);
  Offline();
  engine.Advance(6.9f);  // 9.9 s: the check has not come yet
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(MaskShown());
  // Brings the total to 10.1 s, just past the check.
  engine.Advance(0.2f);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(MaskShown());
}

TEST_F(InternetCheckingTest, TheGameResumesTheFrameTheNetworkIsBackAndOneLineEachWay) {
  testing_support::ScopedLogCapture log;
  Offline();
  InternetChecking::Instance();
  // Half a second, far from the ten-second check, so the quick recovery below cannot be owed to
  // it.
  Frames(30);
  float frozenAt = clock->gameSeconds;
  Online();
  // Two frames leave room for one to notice the network and one to run with game time moving
  // again.
  Frames(2);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_FALSE(MaskShown());
  EXPECT_FLOAT_EQ(frozenAt, 0);
  EXPECT_GT(clock->gameSeconds, 0);
  // Counting the lines, rather than looking for one, catches a message repeated on each frozen
  // frame.
  int freeze = 0, back = 0;
  for (const std::string& line : log.lines()) {
    freeze += line.find("NO INTERNET") != std::string::npos;
    back += line.find("network is back") != std::string::npos;
  }
  EXPECT_EQ(freeze, 1);
  EXPECT_EQ(back, 1);

  // And the checks go on: a second loss 10 s later freezes again.
  Offline();
  engine.Advance(10.1f);
  EXPECT_EQ(platform::Time::timeScale(), 0);
}

TEST_F(InternetCheckingTest, WithoutAMaskTemplateTheGameStillFreezesAndResumes) {
  // Removed before the watch is created, so the freeze has to work without anything to show.
  platform::Templates::Unregister(LoadingMask::kResourcePath);
  testing_support::ScopedLogCapture log;
  Offline();
  InternetChecking::Instance();
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(log.Contains("Find not found at Resources/LoadingMask/LoadingMask"));
  Online();
  Frames(2);
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

}  // namespace
