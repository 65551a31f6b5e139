// The ad widgets: the rewarded button follows availability (only while active), the banner filler
// takes the banner's height in layout units.
#include <gtest/gtest.h>

#include "ads/widgets/BannerAdListener.h"
#include "ads/widgets/RewardAdButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/ads/AdsWorld.h"

namespace ads_test {
namespace {

using Zelk::Api::Ads::BannerAdListener;
using Zelk::Api::Ads::RewardAdButton;

// Builds the widgets in code, with the fields a scene would normally fill in, and lets the real ad
// manager drive them.
class AdWidgetsTest : public AdsWorld {
 protected:
  // A canvas with a button carrying a RewardAdButton and its cover.
  RewardAdButton& MakeButton(bool autoTurnOffAtFirst) {
    platform::GameObject* canvas = platform::GameObject::Create("Screen");
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject* o = platform::GameObject::Create("Watch", &canvas->transform());
    o->SetActive(false);  // its set-up runs when it is switched on, with the fields set
    o->AddComponent<platform::Image>();
    o->AddComponent<platform::Button>();
    platform::GameObject* cover = platform::GameObject::Create("Cover", &o->transform());
    cover->AddComponent<platform::Image>();
    auto& coverButton = cover->AddComponent<platform::Button>();
    cover->SetActive(false);
    auto& widget = o->AddComponent<RewardAdButton>();
    widget.autoTurnOffAtFirst = autoTurnOffAtFirst;
    // The cover stays hidden until the widget turns itself off. It has to be assigned before the
    // object is switched on, since the widget's set-up may already need it.
    widget.disableMask = &coverButton;
    o->SetActive(true);
    return widget;
  }
  // On means both halves agree: the button takes clicks and the cover is hidden.
  bool On(RewardAdButton& b) { return b.button->interactable && !b.disableMask->gameObject().activeSelf(); }
};

// Two identical buttons differ only in being active when the video loads, so the different result
// comes from that alone.
TEST_F(AdWidgetsTest, TheRewardedButtonStartsOffTurnsOnWhenAVideoLoadsAndAnInactiveOneWaits) {
  Start();
  // Called for its effect: the manager has to exist before the widgets look for it.
  Ads();
  RewardAdButton& shown = MakeButton(true);
  RewardAdButton& hidden = MakeButton(true);
  engine.StepFrames(1);
  EXPECT_FALSE(On(shown)) << "nothing loaded yet";
  EXPECT_FALSE(On(hidden));
  hidden.gameObject().SetActive(false);
  ASSERT_TRUE(RunUntil([&] { return On(shown); }, 6)) << "a rewarded video loaded";
  // Switching the object on again does not make it ask about availability, so it keeps the state
  // it had when it was hidden.
  hidden.gameObject().SetActive(true);
  EXPECT_FALSE(On(hidden)) << "it was inactive when the video loaded: it stays off";
}

// A button that starts on has not checked for an ad yet, so the click is the moment it finds out.
// With both networks returning nothing it must switch itself off.
TEST_F(AdWidgetsTest, WithoutTurningOffAtFirstTheButtonStartsOnAndTheFirstClickWithNothingLoadedTurnsItOff) {
  sdk["admob"] = Network(0.2, 0);
  sdk["max"] = Network(0.2, 0);
  Start();
  Ads();
  RewardAdButton& b = MakeButton(false);
  engine.StepFrames(1);
  EXPECT_TRUE(b.button->interactable);
  b.button->Click();
  EXPECT_FALSE(b.button->interactable);
  EXPECT_TRUE(b.disableMask->gameObject().activeSelf());
  // The cover is a button of its own and receives the clicks once the real one is disabled, so the
  // player still gets an answer.
  b.disableMask->Click();
  auto* notice = Brinehold::Skyvolt::NoticeText::Instance();
  ASSERT_TRUE(notice && notice->noticeText);
  EXPECT_EQ(notice->noticeText->text, "AD NOT AVAILABLE!");
}

// The ratio is the canvas reference height over 1280: 1920 / 1280 = 1.5, so a banner height of 100
// would make the filler 150 high.
TEST_F(AdWidgetsTest, TheBannerFillerTakesTheBannersHeightTimesTheCanvasReferenceOver1280) {
  Start();
  AdsManager& ads = Ads();
  platform::GameObject* canvas = platform::GameObject::Create("Screen");
  canvas->AddComponent<platform::Canvas>().referenceResolution = {1080, 1920};
  platform::GameObject* filler = platform::GameObject::Create("BannerFiller", &canvas->transform());
  filler->AddComponent<platform::Image>();
  auto& listener = filler->AddComponent<BannerAdListener>();
  // Without a canvas above it there is no reference height, and the ratio falls back to 1.
  platform::GameObject* loose = platform::GameObject::Create("LooseFiller");
  loose->AddComponent<platform::RectTransform>();
  auto& bare = loose->AddComponent<BannerAdListener>();
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(listener.heightRatio, 1.5f);
  EXPECT_FLOAT_EQ(bare.heightRatio, 1.0f);
  EXPECT_EQ(listener.myRect->sizeDelta.y, 0) << "no banner yet";
  ASSERT_TRUE(RunUntil([&] { return ads.GetBannerHeight() > 0; }, 6));
  // Gives the listeners time to take over the new height before it is compared.
  engine.StepFrames(2);
  const float banner = ads.GetBannerHeight();
  EXPECT_FLOAT_EQ(listener.myRect->sizeDelta.y, banner * 1.5f);
  EXPECT_FLOAT_EQ(bare.myRect->sizeDelta.y, banner);
  // Hiding counts like having no banner: the filler must give its space back.
  ads.HideBanner();
  engine.StepFrames(3);
  EXPECT_EQ(listener.myRect->sizeDelta.y, 0);
}

}  // namespace
}  // namespace ads_test
