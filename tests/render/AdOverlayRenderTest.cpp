// Offscreen frames of the ad layer in a window (SDL's offscreen driver, the GL renderer): a test-ad
// overlay over the whole screen with its close button (an interstitial past its countdown, a
// rewarded video counting down), the consent form and the store's review dialog waiting for the
// player, and a banner strip at the bottom edge with the screen's content lifted above it. Saved as
// PNG in the build folder and checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/admob/AdmobMediation.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "core/Excutor.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Templates.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkOverlay.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/window/Window.h"
#include "screens/panels/NoticeText.h"
#include "services/LoadingMask.h"
#include "services/SafeArea.h"
#include "services/rating/InAppReview.h"

namespace {

using Zelk::Api::Ads::AdsManager;

// A picture read back from the renderer: four bytes per pixel, with the top row first in memory.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  platform::Color At(int x, int y) const {  // bottom-left origin
    // Turns the row over to match the UI's coordinates: in a frame 1920 high, y = 0 reads row
    // 1919, the last one stored. Both x and y must lie inside the frame, as nothing checks them
    // here.
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
};

// The tolerance is per channel, about 20 of 255 steps, and leaves room for rounding and blending.
// Alpha is not compared.
bool Near(const platform::Color& a, const platform::Color& b, float eps = 0.08f) {
  return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
}

class AdOverlayRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the window opens, because SDL picks its video driver when it starts. A
    // driver already chosen in the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::Window::Options options;
    options.title = "Skyvolt ad frame test";
    options.vsync = false;
    window = platform::Window::Open(options);
    // A fatal failure in SetUp skips the test body, but TearDown still runs; the engine is empty
    // then and resetting it does nothing.
    ASSERT_NE(window, nullptr) << "GL could not start";
    engine = std::make_unique<platform::Engine>();
    input = &engine->AddSystem<platform::InputSystem>();
    input->SetScreenSize(window->drawableWidth(), window->drawableHeight());
    platform::PresentationOptions po;
    po.audioDevice = false;
    presentation = platform::InstallPresentation(*engine, window.get(), po);
    // The pixel checks mean something only if GL really draws, so any other backend ends the test
    // here.
    ASSERT_STREQ(presentation.renderer->backend().name(), "gl");

    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    platform::Device::SetNetworkMode(platform::NetworkMode::Online);
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Zelk::Api::Ads::AdmobSettings::Unload();
    Zelk::Api::Ads::MaxSettings::Unload();
    // Short ads: every frame here is drawn by the software GL driver.
    auto f = [](double duration) { return nlohmann::json{{"load", {{"delay", 0.2}}}, {"duration", duration}}; };
    // Both networks get the same timings, so the tests hold whichever of them serves the ad. The
    // tests wait by these lengths: 1 s for an interstitial, 3 s for a rewarded video.
    nlohmann::json net = {{"initialize", {{"delay", 0.1}}}, {"appOpen", f(1)}, {"interstitial", f(1)},
                          {"rewarded", f(3)},           {"banner", f(30)}};
    // The consent settings are read at this point, so a derived fixture has to change them before
    // SetUp, in its constructor.
    platform::SdkHost::Install(*engine,
                               platform::SdkSettings({{"admob", net}, {"max", net}, {"consent", consent}}, "render-sdk.json"));
    // Both templates are registered before the singletons below are created, so they are in place
    // when something asks for them.
    platform::Templates::Register(Zelk::LoadingMask::kResourcePath, &Zelk::LoadingMask::BuildTemplate);
    platform::Templates::Register("NoticeText/NoticeText", [](platform::GameObject& root) {
      root.AddComponent<platform::Canvas>().sortingOrder = 960;
      root.AddComponent<Brinehold::Skyvolt::NoticeText>();
    });
    Zelk::Excutor::Instance();
    ads = AdsManager::Instance();
  }
  void TearDown() override {
    // The banner source holds functions that capture this fixture and use the ads manager, so it
    // is dropped while both still exist.
    Brinehold::Skyvolt::SafeArea::ClearBannerSource();
    // The engine is taken down by hand while the window it draws into is still open; the window
    // goes later, with the fixture's members.
    engine.reset();
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
  }
  template <class F>
  bool RunUntil(F done, float seconds) {
    // Counts time in frames of 1/60 s, so 8 seconds are at most 480 steps. The condition is tested
    // before each step, so one that already holds costs no frame.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine->Step(1.0f / 60);
    }
    // Asked once more because the last step may have been the one that fulfilled it.
    return done();
  }
  Frame Shoot(const std::string& name) {
    // Frames are run first so that what the test has just changed is laid out and drawn before the
    // picture is taken.
    engine->StepFrames(2);
    const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/" + name;
    // A picture left by an earlier run is removed, so a file found afterwards comes from this one.
    std::filesystem::remove(png);
    EXPECT_TRUE(platform::SaveScreenshot(*engine, png));
    Frame f;
    EXPECT_TRUE(presentation.renderer->ReadPixels(f.width, f.height, f.rgba));
    return f;
  }

  nlohmann::json consent = {{"update", {{"delay", 0.1}}}};  // no form: the first network starts at once
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Engine> engine;
  platform::InputSystem* input = nullptr;
  platform::Presentation presentation;
  AdsManager* ads = nullptr;
};

TEST_F(AdOverlayRender, ATestAdCoversTheWholeScreenWithItsCloseButtonAndStaysUntilClosed) {
  // Waits for the banner as well as the ad: the check of the bottom corner shows that the ad
  // covers the banner only if there is one.
  ASSERT_TRUE(RunUntil([&] { return ads->HasInterstitial() && ads->GetBannerHeight() > 0; }, 8));
  int done = 0;
  ads->ShowInterstitial("EndGame", [&] { ++done; }, false);
  engine->Advance(1.5f);  // past its countdown: in a window it waits for the player
  EXPECT_EQ(done, 0);
  Frame f = Shoot("render-test-ad-overlay.png");
  const platform::Color cover(0.05f, 0.06f, 0.09f);
  int covered = 0, samples = 0;
  // Samples a coarse grid instead of each pixel. A frame of 1080 x 1920 gives 38 x 52 = 1976
  // points, of which more than 1185 must show the cover; the others may fall on texts and buttons.
  for (int y = 5; y < f.height; y += 37)
    for (int x = 5; x < f.width; x += 29, ++samples) covered += Near(f.At(x, y), cover) ? 1 : 0;
  EXPECT_GT(covered, samples * 6 / 10) << "the overlay's cover fills the screen";
  EXPECT_TRUE(Near(f.At(8, 8), cover)) << "the banner at the bottom edge is under the ad";
  platform::UiDriver ui(*engine);
  platform::GameObject* close = ui.Find("TestAd/Close");
  ASSERT_NE(close, nullptr);
  const glm::vec2 c = close->GetComponent<platform::RectTransform>()->screenCenter();
  // The sample lies left of the button's centre by a distance that grows with the frame: 60 pixels
  // at a width of 540, 120 at 1080.
  EXPECT_TRUE(Near(f.At(int(c.x) - 60 * f.width / 540, int(c.y)), platform::Color(0.2f, 0.55f, 0.95f)))
      << "the close button";
  ASSERT_TRUE(ui.Press("TestAd/Close"));
  // The callback belongs to the closing and not to the countdown: it was still 0 after 1.5 s and
  // comes only after the press.
  ASSERT_TRUE(RunUntil([&] { return done == 1; }, 2));
  EXPECT_FALSE(Zelk::LoadingMask::Instance()->IsShowing());
}

TEST_F(AdOverlayRender, ARewardedAdCountsDownWithItsPlacementAndClosingItEarlyPaysNothing) {
  ASSERT_TRUE(RunUntil([&] { return ads->HasRewardVideo(); }, 8));
  int rewarded = 0, closed = 0;
  ads->ShowRewardVideo("reward_money_endgame", [&] { ++rewarded; }, [&] { ++closed; }, true);
  engine->Advance(1);
  Frame f = Shoot("render-test-ad-rewarded.png");
  platform::UiDriver ui(*engine);
  auto* countdown = ui.Find<platform::Text>("TestAd/Countdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->text, "Reward in 2 s") << "3 s of video, 1 s watched";
  // The placement may stand in any of the three lines, but the line's text must match in full.
  bool placementShown = false;
  for (const char* line : {"TestAd/Line0", "TestAd/Line1", "TestAd/Line2"})
    if (auto* t = ui.Find<platform::Text>(line)) placementShown |= t->text == "placement reward_money_endgame";
  EXPECT_TRUE(placementShown);
  EXPECT_TRUE(Near(f.At(f.width / 2, f.height - 20), platform::Color(0.05f, 0.06f, 0.09f)));
  ASSERT_TRUE(ui.Press("TestAd/Close"));
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }, 2));
  // 1 s before the close and 2.5 s here pass the 3 s of video, so a timer left running after the
  // close would have paid the reward by now.
  engine->Advance(2.5f);  // past the video's end
  EXPECT_EQ(rewarded, 0) << "closed before its end";
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Zelk::LoadingMask::Instance()->IsShowing());
}

class ConsentFormRender : public AdOverlayRender {
 protected:
  // The base SetUp reads this member, and constructors run before SetUp, so the form is already
  // required when the SDK host is installed.
  ConsentFormRender() { consent = {{"update", {{"delay", 0.1}}}, {"formRequired", true}, {"formSeconds", 1}}; }
};

TEST_F(ConsentFormRender, TheConsentFormWaitsForTheChoiceAndAcceptingStartsTheFirstNetwork) {
  platform::UiDriver ui(*engine);
  ASSERT_TRUE(RunUntil([&] { return ui.Find("ConsentForm/Accept") != nullptr; }, 3));
  engine->Advance(1.5f);  // past its headless answer time: in a window it waits for the player
  Frame f = Shoot("render-consent-form.png");
  // Looked up again although the wait above found it: the form must still be open after the 1 s in
  // which it would answer by itself without a window.
  ASSERT_NE(ui.Find("ConsentForm/Accept"), nullptr);
  ASSERT_NE(ui.Find("ConsentForm/Refuse"), nullptr);
  EXPECT_TRUE(Near(f.At(8, 8), platform::Color(0.05f, 0.06f, 0.09f))) << "the form covers the screen";
  const glm::vec2 accept = ui.Find("ConsentForm/Accept")->GetComponent<platform::RectTransform>()->screenCenter();
  EXPECT_TRUE(Near(f.At(int(accept.x) - 60 * f.width / 540, int(accept.y)), platform::Color(0.2f, 0.55f, 0.95f)));
  auto& admob = *Zelk::Api::Ads::AdmobMediation::Instance();
  // The network is held in this state until the player chooses; the press below is what moves it
  // to "started".
  EXPECT_EQ(admob.consentState(), "gathering");
  ASSERT_TRUE(ui.Press("ConsentForm/Accept"));
  ASSERT_TRUE(RunUntil([&] { return admob.consentState() == "started"; }, 2));
  // Starting takes 0.1 s and loading an ad 0.2 s in these settings, so 4 s leave ample time for an
  // app-open ad to be ready.
  EXPECT_TRUE(RunUntil([&] { return ads->HasAOA(); }, 4)) << "the first network serves once consent is given";
}

TEST_F(AdOverlayRender, TheReviewDialogWaitsForThePlayerAndSubmittingEndsTheFlowOnce) {
  int done = 0;
  // The review is requested directly, without the rating popup, so only the dialog and its
  // callback are at work here.
  Zelk::InAppReview::Instance()->RequestNativeReview([&] { ++done; });
  platform::UiDriver ui(*engine);
  ASSERT_TRUE(RunUntil([&] { return ui.Find("ReviewDialog/Submit") != nullptr; }, 3));
  engine->Advance(2);  // past its headless time: in a window it waits for the player
  Frame f = Shoot("render-review-dialog.png");
  ASSERT_NE(ui.Find("ReviewDialog/NotNow"), nullptr);
  EXPECT_TRUE(Near(f.At(f.width - 8, f.height - 8), platform::Color(0.05f, 0.06f, 0.09f))) << "it covers the screen";
  ASSERT_TRUE(ui.Press("ReviewDialog/Submit"));
  ASSERT_TRUE(RunUntil([&] { return done == 1; }, 3));
  // One more second gives a second callback the time to show up; the wait above ends at the first
  // one.
  engine->Advance(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ui.Find("ReviewDialog"), nullptr);
}

TEST_F(AdOverlayRender, TheBannerIsAStripAtTheBottomAndTheContentEndsAboveIt) {
  // The source is three functions: the present height, a subscription that returns a token, and
  // its removal by that token. They capture the fixture, which is why TearDown clears the source.
  Brinehold::Skyvolt::SafeArea::SetBannerSource(
      {[this] { return ads->GetBannerHeight(); },
       [this](std::function<void()> cb) { return ads->SubscribeBannerHeightChanged(std::move(cb)); },
       [this](int token) { ads->UnsubscribeBannerHeightChanged(token); }});
  platform::GameObject* screen = platform::GameObject::Create("Screen");
  screen->AddComponent<platform::Canvas>();
  platform::GameObject* content = platform::GameObject::Create("Content", &screen->transform());
  // The content is stretched over the whole canvas first, so the gap at the bottom can come only
  // from the SafeArea component added below.
  content->AddComponent<platform::RectTransform>().Stretch();
  content->AddComponent<platform::Image>().color = platform::Color(0.2f, 0.7f, 0.3f);
  content->AddComponent<Brinehold::Skyvolt::SafeArea>();
  ASSERT_TRUE(RunUntil([&] { return ads->GetBannerHeight() > 0; }, 8));
  Frame f = Shoot("render-banner-layout.png");
  const int banner = static_cast<int>(ads->GetBannerHeight());
  // Guards the samples that follow: with a strip this high, half its height lies well inside it
  // and not on its edge.
  ASSERT_GT(banner, 10);
  const platform::Color yellow(0.98f, 0.86f, 0.25f), green(0.2f, 0.7f, 0.3f);
  EXPECT_TRUE(Near(f.At(8, banner / 2), yellow)) << "the strip at the bottom edge";
  EXPECT_TRUE(Near(f.At(f.width - 8, banner / 2), yellow)) << "over the whole width";
  // Four pixels above the edge keep clear of blending at the border: for a banner of 100 pixels
  // the strip is sampled at 50 and the content at 104.
  EXPECT_TRUE(Near(f.At(8, banner + 4), green)) << "the content starts right above it";
  EXPECT_TRUE(Near(f.At(f.width / 2, f.height - 10), green));
}

}  // namespace
