/*
 * Runs the loading screen in a headless engine and measures when and how it hands over to the game
 * scene. StartLoading registers and loads a scene whose builder configures a FirstLoading, and the
 * fixture keeps pointers to it, its bar and the object it reveals. The tests then advance the
 * engine and read those pointers, the active scene's index, the log and the small cover that
 * RegisterCover supplies as a template. The template has to be in place before the loading scene
 * runs.
 */
#include "services/startup/FirstLoading.h"

#include <gmock/gmock.h>

#include "platform/engine/Scene.h"
#include "platform/resources/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "services/Transition.h"
#include "tests/startup/StartupWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Brinehold::Skyvolt::FirstLoading;
using platform::GameObject;

constexpr int kLoading = 1, kGame = 2;

// A cover with one fade image and a bar, as small as the loading screen needs.
void RegisterCover() {
  // The template registry outlives a single test, so TearDown takes this entry out again.
  platform::Templates::Register(Zelk::Transition::kResourcePath, [](GameObject& root) {
    auto& cover = root.AddComponent<Zelk::Transition>();
    GameObject* frame = GameObject::Create("MainFrame", &root.transform());
    cover.fadeImages = {&frame->AddComponent<platform::Image>()};
    cover.mainFrame = frame;
    GameObject* group = GameObject::Create("ProgressGroup", &frame->transform());
    cover.progressGroup = group;
    cover.progressBar = &group->AddComponent<platform::Image>();
    // The frame starts hidden, so finding it active later proves that the loading code raised the
    // cover.
    frame->SetActive(false);
  });
}

class FirstLoadingTest : public startup_test::StartupWorld {
 protected:
  void SetUp() override {
    StartupWorld::SetUp();
    RegisterCover();
    Scene(kGame, [] { GameObject::Create("GameSceneMarker"); });
  }
  void TearDown() override {
    platform::Templates::Unregister(Zelk::Transition::kResourcePath);
    StartupWorld::TearDown();
  }
  // Builds the loading scene: FirstLoading with `timeout`, an app-open ad that becomes ready
  // `adReadyAfter` seconds of game time after the start (never when < 0), a bar and a next object.
  void StartLoading(float timeout, float adReadyAfter) {
    // The builder runs inside LoadSceneImmediate below, so the three fixture pointers are set by
    // the time StartLoading returns. Calling it again builds a new scene and overwrites them.
    Scene(kLoading, [this, timeout, adReadyAfter] {
      GameObject* object = GameObject::Create("FirstLoading");
      // Kept inactive until its fields are set, so that FirstLoading does not start on default
      // values.
      object->SetActive(false);
      loading = &object->AddComponent<FirstLoading>();
      loading->nextSceneIdx = kGame;
      loading->timeout = timeout;
      // Counted from the current game time because one test loads the scene several times on the
      // same engine, and the clock is not at zero for the later runs.
      float readyAt = platform::Time::time() + adReadyAfter;
      // Captures by value, since both numbers are locals that are gone when the loading screen
      // asks.
      loading->appOpenAdReady = [adReadyAfter, readyAt] {
        return adReadyAfter >= 0 && platform::Time::time() >= readyAt;
      };
      GameObject* barObject = GameObject::Create("Bar");
      bar = &barObject->AddComponent<platform::Slider>();
      loading->loadingBar = bar;
      next = GameObject::Create("AfterSplash");
      next->SetActive(false);
      loading->nextObjects = {next};
      object->SetActive(true);
    });
    engine.LoadSceneImmediate(kLoading);
  }
  bool InGame() { return engine.activeScene().buildIndex() == kGame; }
  // Gives -1 when the game scene is not reached within `max` seconds, so callers check for a
  // result of at least 0.
  float SecondsToGame(float max = 10) { return SecondsUntil([this] { return InGame(); }, max); }

  FirstLoading* loading = nullptr;
  platform::Slider* bar = nullptr;
  GameObject* next = nullptr;
};

TEST_F(FirstLoadingTest, HowLongTheLoadingScreenLasts) {
  struct Case {
    const char* what;
    float timeout, adReadyAfter;
    float atLeast, atMost;
  };
  // The wait is the longer of 2 s and the ad's delay, with that delay cut at the time-out. For the
  // last case this is max(2, min(6, 4)) = 4 s, and the bounds leave 0.05 to 0.2 s more for the
  // fill.
  const Case cases[] = {
      {"ad ready after 1 s: the fixed 2 s and the fill", 6, 1, 2.05f, 2.2f},
      {"no ad ever: the time-out", 6, -1, 6.05f, 6.25f},
      {"timeout 0: no wait for the ad", 0, -1, 2.05f, 2.2f},
      {"ad ready after 4 s", 6, 4, 4.05f, 4.2f},
  };
  for (const Case& c : cases) {
    StartLoading(c.timeout, c.adReadyAfter);
    float start = platform::Time::time();
    float took = SecondsToGame();
    ASSERT_GE(took, 0) << c.what;
    float seconds = platform::Time::time() - start;
    EXPECT_GE(seconds, c.atLeast) << c.what;
    EXPECT_LE(seconds, c.atMost) << c.what;
  }
}

TEST_F(FirstLoadingTest, TheBarCreepsTowardsNineTenthsThenJumpsToFull) {
  StartLoading(6, -1);
  engine.Advance(1.9f);
  EXPECT_FALSE(next->activeSelf());  // shown once the splash's 2 s are over
  EXPECT_FLOAT_EQ(bar->value(), 0);
  engine.Advance(0.2f);
  EXPECT_TRUE(next->activeSelf());
  // Now at 4.1 s. The bar has moved since the 2 s mark, so about 2.1 s at 0.2 per second gives
  // 0.42, inside the tolerance.
  engine.Advance(2);  // 0.2 per second
  EXPECT_NEAR(bar->value(), 0.4f, 0.03f);
  engine.Advance(1.85f);  // 5.95 s: still waiting for the ad
  EXPECT_LE(bar->value(), 0.9f);
  EXPECT_FALSE(loading->finished());
  engine.Advance(0.1f);  // the time-out has run out: the fill
  EXPECT_GT(bar->value(), 0.9f);
  EXPECT_FALSE(InGame());
  engine.Advance(0.1f);
  EXPECT_TRUE(InGame());
}

TEST_F(FirstLoadingTest, ItLogsBothLinesAndEntersBehindAnOpaqueCover) {
  testing_support::ScopedLogCapture log;
  StartLoading(6, 1);
  ASSERT_GE(SecondsToGame(), 0);
  std::vector<std::string> lines;
  // Keeps just the two lines under test, in the order they were logged, so other messages cannot
  // disturb the count.
  for (const std::string& line : log.lines())
    if (line.rfind("Loading end", 0) == 0 || line.rfind("First splash", 0) == 0) lines.push_back(line);
  // Stops the test here on a wrong count, because the checks below index both entries.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], testing::StartsWith("Loading end: asyncProgress=0.9, timeout="));
  EXPECT_THAT(lines[0], testing::EndsWith("waitingAOA=false"));
  EXPECT_THAT(lines[1], testing::StartsWith("First splash loading finished. Enter game scene. total loading time="));

  Zelk::Transition* cover = Zelk::Transition::Instance();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->mainFrame->activeInHierarchy());  // kept into the game scene
  EXPECT_FLOAT_EQ(cover->fadeImages[0]->color.a, 1);
  EXPECT_FLOAT_EQ(cover->progressBar->fillAmount(), 1);
}

TEST_F(FirstLoadingTest, WithoutACoverTheGameSceneIsEnteredAllTheSame) {
  // Undoes the registration made by SetUp before the loading scene can look the cover up.
  platform::Templates::Unregister(Zelk::Transition::kResourcePath);
  testing_support::ScopedLogCapture log;
  StartLoading(0, -1);
  EXPECT_GE(SecondsToGame(), 0);
  EXPECT_TRUE(log.Contains("Prefab not found at: Resources/Transition/Transition"));
}

TEST_F(FirstLoadingTest, FrozenGameTimeHoldsTheLoadingAndItsTimeOut) {
  StartLoading(6, -1);
  engine.Advance(3);
  platform::Time::SetTimeScale(0);
  float held = bar->value();
  // Ten seconds of frames would run well past the 6 s time-out if it were measured in unscaled
  // time.
  engine.Advance(10);
  EXPECT_FALSE(InGame());
  EXPECT_FLOAT_EQ(bar->value(), held);
  platform::Time::SetTimeScale(1);
  float took = SecondsToGame();
  EXPECT_GT(took, 2.9f);  // the time-out's last 3 s, then the fill
  EXPECT_LT(took, 3.3f);
}

}  // namespace
