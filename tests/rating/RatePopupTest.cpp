// The rating popup and the in-app review: when it opens, what each star does, and that only a
// finished review stores "UserRated" while the trip to the store's dialog shows no resume ad.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "core/Excutor.h"
#include "persistence/PersistenceSettings.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/rating/InAppReview.h"
#include "services/rating/RatePopup.h"
#include "tests/support/LogCapture.h"

namespace {

using Zelk::RatePopup;

// A popup of five stars, with or without a rate button.
void BuildPopup(platform::GameObject& root, bool withRateButton) {
  // RatePopup sits on the root and the visible pieces hang under Main, so the picture of the popup
  // can be switched off apart from its component.
  root.AddComponent<platform::Canvas>().sortingOrder = 800;
  auto& popup = root.AddComponent<RatePopup>();
  platform::GameObject* main = platform::GameObject::Create("Main", &root.transform());
  main->AddComponent<platform::Image>();
  popup.mainPopup = main;
  for (int i = 0; i < 5; ++i) {
    platform::GameObject* star = platform::GameObject::Create("Star" + std::to_string(i), &main->transform());
    // The position in this list is the index that OnClickStartButton takes: 0 is the first star
    // and 4 the top one.
    popup.rateStars.push_back(&star->AddComponent<platform::Image>());
    star->AddComponent<platform::Button>();
  }
  platform::GameObject* close = platform::GameObject::Create("Close", &main->transform());
  close->AddComponent<platform::Image>();
  popup.closeButton = &close->AddComponent<platform::Button>();
  // The rate button decides what the top star does: without it the choice starts the review by
  // itself, with it the review waits for a press.
  if (withRateButton) {
    platform::GameObject* rate = platform::GameObject::Create("Rate", &main->transform());
    rate->AddComponent<platform::Image>();
    popup.rateButton = &rate->AddComponent<platform::Button>();
  }
}

class RatePopupTest : public ::testing::Test {
 protected:
  // Called by the tests and not by SetUp, because they differ in the rate button and in how the
  // review service answers; the missing template test does without it.
  void Start(bool withRateButton = false, nlohmann::json review = nlohmann::json::object()) {
    // A new store in memory, so a "UserRated" stored by another test is not found here.
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Device::SetNetworkMode(platform::NetworkMode::Online);
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    // These are statics that outlive a test, so each start sets them again. The target session of
    // 3 is the one the tests pass to ShowIfAvailable.
    RatePopup::CanShow = true;
    RatePopup::showAtSesionTimes = 3;
    Zelk::Api::Ads::AdsManager::SetPauseInsideApp(false);
    platform::InstallEngineServices(engine, nullptr);
    nlohmann::json settings = {{"review", review}};
    host = &platform::SdkHost::Install(engine, platform::SdkSettings(settings, "test-sdk.json"));
    // Must come before RatePopup::Instance(), which needs this template: without it the result is
    // null and an error is logged.
    platform::Templates::Register(RatePopup::kResourcePath,
                                  [withRateButton](platform::GameObject& root) { BuildPopup(root, withRateButton); });
    Zelk::Excutor::Instance();
    popup = RatePopup::Instance();
    ASSERT_NE(popup, nullptr);
    engine.StepFrames(1);
  }
  void TearDown() override {
    // The switch and the network mode are static and would otherwise carry over into the next
    // test.
    RatePopup::CanShow = false;
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
  }
  // Counts only the journal entries that have a "call" field. A completed review adds two, one
  // when it is requested and one by the time the dialog has been answered. Needs the host that
  // Start installs.
  size_t ReviewCalls() {
    size_t n = 0;
    for (const auto& e : host->Record("review.jsonl").entries())
      if (e.contains("call")) ++n;
    return n;
  }

  platform::Engine engine;
  platform::SdkHost* host = nullptr;
  RatePopup* popup = nullptr;
};

TEST_F(RatePopupTest, OpensOnlyWhenAllowedAtTheTargetSessionUntilReviewedUnlessForced) {
  Start();
  struct {
    const char* name;
    bool canShow, rated;
    int session;
    bool force, opens;
  } cases[] = {
      {"remote switch off", false, false, 3, false, false}, {"remote switch off, forced", false, false, 3, true, false},
      {"not the target session", true, false, 2, false, false}, {"the target session", true, false, 3, false, true},
      {"already reviewed", true, true, 3, false, false},     {"reviewed but forced", true, true, 7, true, true},
  };
  // The cases share one popup and one store, and nothing here takes a rating back, so the rated
  // cases stand last in the table.
  for (const auto& c : cases) {
    RatePopup::CanShow = c.canShow;
    if (c.rated) RatePopup::SetRated();
    // Closes what the previous case may have opened; otherwise IsShowing would still report that
    // popup in a case that must not open.
    popup->OnClickCloseButton();
    EXPECT_EQ(popup->ShowIfAvailable(c.session, c.force), c.opens) << c.name;
    EXPECT_EQ(popup->IsShowing(), c.opens) << c.name;
  }
}

TEST_F(RatePopupTest, TheCloseButtonComesOneSecondAfterOpening) {
  Start();
  ASSERT_TRUE(popup->ShowIfAvailable(3, false));
  // 0.9 s and then 1.1 s in total lie on either side of the one second the button waits.
  engine.Advance(0.9f);
  EXPECT_FALSE(popup->closeButton->gameObject().activeSelf());
  engine.Advance(0.2f);
  EXPECT_TRUE(popup->closeButton->gameObject().activeSelf());
}

TEST_F(RatePopupTest, TheFourthOfFiveStarsClosesWithoutAReview) {
  Start();
  ASSERT_TRUE(popup->ShowIfAvailable(3, false));
  // Index 3 is the fourth star: it takes the rated colour, and the star after it the unrated one.
  popup->OnClickStartButton(3);
  EXPECT_EQ(popup->rateStars[3]->color, popup->rateColor);
  EXPECT_EQ(popup->rateStars[4]->color, popup->unrateColor);
  EXPECT_FALSE(popup->rateStars[0]->GetComponent<platform::Button>()->interactable) << "a choice is final";
  engine.Advance(1.2f);
  EXPECT_FALSE(popup->IsShowing());
  // The top star's review starts about a second after the choice, so three more seconds would be
  // enough for a wrongly started one to appear in the journal.
  engine.Advance(3);
  EXPECT_EQ(ReviewCalls(), 0u);
  EXPECT_FALSE(RatePopup::Rated());
}

TEST_F(RatePopupTest, TheTopStarWithoutARateButtonStartsTheReviewByItselfAndTheReturnShowsNoAd) {
  Start();
  // The ads manager has to exist before the trip to the dialog, so that it is there when the game
  // comes back and can use up the pause mark.
  Zelk::Api::Ads::AdsManager::Instance();
  ASSERT_TRUE(popup->ShowIfAvailable(3, false));
  popup->OnClickStartButton(4);
  engine.Advance(0.9f);
  EXPECT_EQ(ReviewCalls(), 0u);
  engine.Advance(0.3f);
  EXPECT_EQ(ReviewCalls(), 1u) << "one second after the choice";
  // The mark is set when the review starts and is still set while the dialog is pending; it tells
  // the ads manager that this absence is the game's own doing.
  EXPECT_TRUE(Zelk::Api::Ads::AdsManager::PauseInsideApp());
  engine.Advance(4);  // the store's dialog opens, answers by itself (headless), the game comes back
  EXPECT_EQ(ReviewCalls(), 2u);
  EXPECT_TRUE(RatePopup::Rated());
  EXPECT_FALSE(Zelk::Api::Ads::AdsManager::PauseInsideApp()) << "the return consumed it";
  EXPECT_FALSE(Zelk::Api::Ads::AdsManager::Instance()->IsAdShowing());
}

TEST_F(RatePopupTest, AReviewErrorIsLoggedByNameAndLeavesTheGameUnrated) {
  // The request step fails each time with this error name, so the flow ends before there is a
  // finished review to store.
  Start(true, {{"request", {{"fail", "always"}, {"error", "PLAY_STORE_NOT_FOUND"}}}});
  testing_support::ScopedLogCapture log;
  ASSERT_TRUE(popup->ShowIfAvailable(3, false));
  popup->OnClickStartButton(4);
  EXPECT_TRUE(popup->rateButton->interactable) << "with a rate button the choice waits for it";
  popup->OnClickRateButton();
  // The popup closes on the press itself, before the review has answered.
  EXPECT_FALSE(popup->IsShowing());
  engine.Advance(2);
  EXPECT_TRUE(log.Contains("[IAR] PLAY_STORE_NOT_FOUND"));
  EXPECT_FALSE(RatePopup::Rated());
  // The failure path must clear this as well, or the review would still count as running.
  EXPECT_FALSE(Zelk::InAppReview::Instance()->isRequesting);
}

TEST_F(RatePopupTest, WithoutARemoteValueTheSwitchStaysOff) {
  Start();
  RatePopup::CanShow = true;  // as if left on
  engine.Advance(3);  // remote configuration answered, with nothing for "rating_popup"
  EXPECT_FALSE(RatePopup::CanShow);
  EXPECT_FALSE(popup->ShowIfAvailable(3, false));
}

TEST_F(RatePopupTest, AMissingTemplateIsOneErrorLine) {
  // Registered templates outlive the test that added them, so one left by an earlier test is
  // removed first. Start is not called, as it would register it again.
  platform::Templates::Unregister(RatePopup::kResourcePath);
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(RatePopup::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("[IAR] Find not found RatePopup/RatePopup"));
}

}  // namespace
