// The home screen, the in-run panel, the settings popup, the cash notice and the two leaderboard
// screens of the game scene drawn by the GL renderer offscreen, saved as PNG in the build folder
// (render-home.png, render-home-returning.png, render-home-purchase.png, render-in-run.png,
// render-pause.png, render-settings.png, render-cash-not-enough.png, render-leaderboard.png,
// render-leaderboard-climb.png, render-home-banner.png) and checked for their buttons and texts: the
// labels must be drawn inside their buttons, not just the buttons' colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "ads/AdsManager.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "core/Excutor.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/setup/EngineSetup.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/SdkHost.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"
#include "screens/BonusTextOfferCtrl.h"
#include "screens/HomeUI.h"
#include "screens/LeaderBoardUI.h"
#include "screens/LeaderboardItem.h"
#include "screens/UICtrl.h"
#include "screens/panels/NoticeText.h"
#include "services/SafeArea.h"


using namespace platform;

namespace {

// Holds one read-back picture as four bytes per pixel with the top row first, while the tests pass
// rects counted from the bottom left. At does the flip, so rects from screenRect() can be used
// unchanged.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const {  // bottom-left origin
    // Turns the bottom-left y into a row from the top. In a 100 x 50 frame, At(2, 49) reads row 0
    // at byte 8, and At(2, 0) reads row 49 at byte 19608. There is no bounds check here: Count
    // clamps its rect first, and a direct caller must keep x and y inside the frame.
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  // Counts the pixels of r that satisfy pred. The rect is cut to the frame, so one that is empty
  // or wholly off screen gives 0 without reading a pixel.
  template <class Pred>
  int Count(const Rect& r, Pred pred) const {
    int n = 0;
    // Both ends are truncated and the upper one is exclusive: y = 10.6 with height 5 covers rows
    // 10 to 14.
    for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.x + r.width)); ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }
};

// The colour tests use wide ranges, so shading and smoothed edges still match. Whitish needs all
// three channels high, which keeps yellow and orange fills out of the text counts.
bool Whitish(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
// The green channel separates this from Yellowish, with a small overlap: (0.9, 0.72, 0.1) passes
// both, while g = 0.6 is orange only and g = 0.86 yellowish only.
bool Orange(const Color& c) { return c.r > 0.85f && c.g > 0.45f && c.g < 0.75f && c.b < 0.25f; }
bool Purple(const Color& c) { return c.r > 0.4f && c.r < 0.7f && c.g < 0.4f && c.b > 0.5f; }
bool Green(const Color& c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; }
bool Yellowish(const Color& c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.5f; }

// Gives each test its own window, engine and loaded game scene over an in-memory save. Tests
// change the save through UserData, call Reload so the scene is built from it, advance the clock
// past the animations, then take a Shot and count colours inside the rects of named objects.
class HomeScreenFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Window::Open, because SDL reads the variable when it starts its video. A
    // driver already chosen in the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A fresh store for each test: levels and cash set by one cannot reach the next, and no save
    // on disk is touched.
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    // A fixed seed, so whatever the scene draws at random repeats from run to run.
    platform::Random::InitState(7);
    Window::Options options;
    options.title = "Skyvolt home frames";
    options.vsync = false;
    window = Window::Open(options);
    // A fatal failure here skips the test body, but TearDown still runs; resetting the empty
    // engine and window pointers there does nothing.
    ASSERT_NE(window, nullptr) << "GL could not start";
    engine = std::make_unique<Engine>();
    PresentationOptions silent;
    silent.audioDevice = false;
    services = InstallEngineServices(*engine, window.get(), silent);
    // The pixel counts mean something only when GL really draws, so another backend stops the test
    // here instead of failing every count later.
    ASSERT_STREQ(services.presentation.renderer->backend().name(), "gl");
    // The scene has to be registered before it can be loaded by name on the next line.
    Brinehold::Skyvolt::RegisterGameScenes(*engine);
    engine->LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  }
  void TearDown() override {
    // The engine goes before the window, since its services were given the window as a raw
    // pointer.
    engine.reset();
    window.reset();
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  // Saves the picture for a person to look at and returns the same view as pixels for the counts.
  // The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns
  // a value.
  Frame Shot(const std::string& name) {
    const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/" + name;
    // Removes the picture of an earlier run, so a failed save cannot leave an old one behind that
    // looks current.
    std::filesystem::remove(png);
    EXPECT_TRUE(SaveScreenshot(*engine, png));
    Frame f;
    EXPECT_TRUE(services.presentation.renderer->ReadPixels(f.width, f.height, f.rgba));
    return f;
  }
  // Takes a name or a path such as "HomeUI/Play/Label". A missing object is reported and yields an
  // empty rect, so the test goes on and its other checks still run. An object that is found must
  // carry a RectTransform.
  Rect RectOf(const char* name) {
    GameObject* o = UiDriver(*engine).Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{};
  }
  // Shrinks a rect around its centre, to leave borders and rounded corners out of a count. With
  // fraction 0.6, a rect at x = 0 of width 100 becomes x = 20, width 60; the area falls to 0.36 of
  // the whole.
  static Rect Inner(const Rect& r, float fraction) {
    return {r.x + r.width * (1 - fraction) / 2, r.y + r.height * (1 - fraction) / 2, r.width * fraction,
            r.height * fraction};
  }

  // The game scene anew with what the save holds now, its cover faded (0.5 s).
  void Reload() {
    engine->LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
    // 0.1 s more than the fade: a cover still partly dark would pull the colours under the
    // thresholds.
    engine->Advance(0.6f);
  }
  // The ASSERT leaves only this helper, not the calling test. After a failed press the caller
  // carries on with the popup closed, and its later checks fail too.
  void Press(const char* name) {
    ASSERT_TRUE(UiDriver(*engine).Press(name)) << name;
    engine->Advance(0.5f);  // the popup has scaled open
  }

  // Declared before the engine so that it is also destroyed after it, the same order TearDown
  // uses.
  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  EngineServices services;
};

TEST_F(HomeScreenFrames, TheHomeScreenShowsItsButtonsWithTheirTexts) {
  // This test uses the scene SetUp loaded over the empty store, so it shows a first start and
  // needs no Reload.
  engine->Advance(1.2f);  // the black cover has faded away
  Frame f = Shot("render-home.png");
  Rect play = RectOf("HomeUI/Play");
  // Fills are measured against the button's area, so the check holds at any window size: a 400 x
  // 150 button needs more than 30000 orange pixels. Captions need only a small fixed count, enough
  // to show that letters were drawn.
  EXPECT_GT(f.Count(play, Orange), int(play.width * play.height * 0.5f)) << "the play button";
  EXPECT_GT(f.Count(RectOf("HomeUI/Play/Label"), Whitish), 30) << "its PLAY caption";
  Rect upgrade = RectOf("FireRateAdButton");
  EXPECT_GT(f.Count(upgrade, Purple), int(upgrade.width * upgrade.height * 0.3f)) << "the fire-rate video button";
  EXPECT_GT(f.Count(RectOf("FireRateAdButton/Title"), Whitish), 30) << "FIRE RATE";
  Rect years = RectOf("YearAdButton");
  EXPECT_GT(f.Count(years, Purple), int(years.width * years.height * 0.3f)) << "the year video button";
  EXPECT_GT(f.Count(RectOf("YearAdButton/Title"), Whitish), 30) << "YEARS";
  EXPECT_GT(f.Count(Inner(RectOf("TopGUI/Level"), 0.6f), Whitish), 30) << "Level 1 in the top bar";
  EXPECT_GT(f.Count(RectOf("HomeUI/PlaneProgress/CurrentYear"), Whitish), 20) << "the plane's year";
}

TEST_F(HomeScreenFrames, TheInRunPanelShowsTheYearBarOverTheRoad) {
  Zelk::UserData::SetLevel(5);
  Zelk::UserData::SetYearAdded(4);  // four of the ten years to the next model
  Reload();
  // Starts the run through the event itself, without a press on the play button.
  Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnStartGame{});
  engine->Advance(1.0f);
  Frame f = Shot("render-in-run.png");
  // Find no longer returns the play button once the run has begun, so the home screen has given
  // way to the in-run panel.
  EXPECT_EQ(UiDriver(*engine).Find("HomeUI/Play"), nullptr);
  EXPECT_GT(f.Count(RectOf("InGameUI/PlaneProgress/CurrentYear"), Whitish), 20) << "the total year";
  EXPECT_GT(f.Count(RectOf("InGameUI/PlaneProgress/NextYear"), Whitish), 20) << "the next model's year";
  Rect bar = RectOf("InGameUI/PlaneProgress/YearBar");
  // The two samples stay clear of the fill's edge at 40%. On a bar 200 wide the edge is at 80, the
  // filled sample ends at 70 and the empty one starts at 100, so small rounding at the edge cannot
  // fail the test.
  Rect filled{bar.x, bar.y, bar.width * 0.35f, bar.height}, empty{bar.x + bar.width * 0.5f, bar.y, bar.width * 0.5f, bar.height};
  // Inner at 0.7 keeps 0.49 of the area while the limit is 0.3 of the whole, so about 61% of the
  // sampled pixels must be orange.
  EXPECT_GT(f.Count(Inner(filled, 0.7f), Orange), int(filled.width * filled.height * 0.3f)) << "4 of 10 years";
  EXPECT_EQ(f.Count(Inner(empty, 0.7f), Orange), 0);
  EXPECT_GT(f.Count(RectOf("InGameUI/Drone/Caption"), Whitish), 20) << "+DRONE on the offer";
  EXPECT_GT(f.Count(Inner(RectOf("TopGUI/Level"), 0.6f), Whitish), 30) << "Level 5";

  // The pause: the same popup with resume and home under the switches.
  Press("InGameUI/Setting");
  Frame paused = Shot("render-pause.png");
  EXPECT_GT(paused.Count(RectOf("SettingPopup/Frame/Resume/Label"), Whitish), 40) << "RESUME";
  EXPECT_GT(paused.Count(RectOf("SettingPopup/Frame/Home/Label"), Whitish), 40) << "HOME";
  Rect frame = RectOf("SettingPopup/Frame"), home = RectOf("SettingPopup/Frame/Home");
  // y counts upwards, so this says the lowest button does not hang out below the popup's bottom
  // edge.
  EXPECT_GE(home.y, frame.y) << "inside the frame";
}

TEST_F(HomeScreenFrames, AReturningPlayersHomeShowsBothUpgradesTheOffersAndTheTabs) {
  Zelk::UserData::SetLevel(7);
  Zelk::UserData::SetPlayTimes(6);
  // Enough for one fire-rate upgrade at $100 but not for a second at $125; the purchase below
  // relies on both.
  Zelk::UserData::SetCash(150, false);
  Reload();
  Frame f = Shot("render-home-returning.png");
  Rect rate = RectOf("FireRateButton");
  EXPECT_GT(f.Count(rate, Green), int(rate.width * rate.height * 0.3f)) << "fire rate for cash";
  EXPECT_GT(f.Count(RectOf("FireRateButton/Price"), Whitish), 30) << "$100";
  EXPECT_GT(f.Count(RectOf("YearButton/Title"), Whitish), 30) << "the year upgrade";
  EXPECT_GT(f.Count(RectOf("EconomyGroup/Caption"), Yellowish), 30) << "PERMANENT UPGRADES under them";
  EXPECT_GT(f.Count(RectOf("DoublePlaneSlot/DoublePlane/Caption"), Whitish), 20) << "the double-plane offer";
  EXPECT_GT(f.Count(RectOf("DroneSlot/Drone/Caption"), Whitish), 20) << "the drone offer";
  EXPECT_GT(f.Count(RectOf("LeaderboardTab/Label"), Whitish), 20) << "the ranking tab";
  EXPECT_GT(f.Count(RectOf("TopGUI/Cash/Amount"), Whitish), 20) << "150 in the cash counter";

  // A purchase: the "+1" rises from the button while the counter runs down.
  ASSERT_TRUE(UiDriver(*engine).Press("FireRateButton"));
  engine->Advance(0.3f);  // risen most of the way, not fading yet
  Frame bought = Shot("render-home-purchase.png");
  auto* home = engine->FindObjectOfType<Brinehold::Skyvolt::HomeUI>();
  ASSERT_TRUE(home && home->fireRateBonusPos);
  // The rising text is looked up under its anchor on the home screen. It is there only while the
  // effect runs, so the time advanced after the press matters here too.
  auto* rising = home->fireRateBonusPos->GetComponentInChildren<Brinehold::Skyvolt::BonusTextOfferCtrl>();
  ASSERT_TRUE(rising && rising->bonusTxt) << "the rising text";
  EXPECT_GT(bought.Count(rising->bonusTxt->GetComponent<RectTransform>()->screenRect(), Yellowish), 30) << "+1";
  EXPECT_GT(bought.Count(RectOf("FireRateAdButton/Free"), Whitish), 30) << "50 cash: the video in place of $125";
}

TEST_F(HomeScreenFrames, TheSettingsPopupShowsItsSwitchesAndTheirStates) {
  Zelk::UserData::SetLevel(2);
  Reload();
  Press("TopRow/Setting");
  Frame f = Shot("render-settings.png");
  EXPECT_GT(f.Count(RectOf("SettingPopup/Frame/Title"), Yellowish), 40) << "SETTINGS";
  EXPECT_GT(f.Count(RectOf("SettingPopup/Frame/Sound/Caption"), Whitish), 40) << "SOUND";
  EXPECT_GT(f.Count(RectOf("SettingPopup/Frame/Vibrate/Caption"), Whitish), 40) << "VIBRATE";
  EXPECT_GT(f.Count(RectOf("SettingPopup/Frame/Sound/State"), Whitish), 15) << "ON";
  // Blue is left untested, so any strong red counts, while the white of a symbol on the button
  // does not.
  EXPECT_GT(f.Count(RectOf("SettingPopup/Frame/Close"), [](const Color& c) { return c.r > 0.7f && c.g < 0.4f; }), 200)
      << "the close button";
}

TEST_F(HomeScreenFrames, TheLeaderboardTabListsTheLeagueWithThePlayersRowLit) {
  Zelk::UserData::SetLevel(4);
  Zelk::UserData::SetLastStar(40);
  Reload();
  Press("LeaderboardTab");
  Frame f = Shot("render-leaderboard.png");
  EXPECT_GT(f.Count(RectOf("LeaderBoardUI/Title"), Yellowish), 60) << "the league's name";
  auto* tab = engine->FindObjectOfType<Brinehold::Skyvolt::LeaderBoardUI>();
  ASSERT_TRUE(tab && tab->objYou);
  // The player's row is scrolled into view, lit, and its name and stars readable on it.
  auto* you = tab->objYou->GetComponent<RectTransform>();
  Rect view = RectOf("LeaderBoardUI/Scroll"), row = you->screenRect();
  EXPECT_GE(row.y, view.y);
  // One pixel of slack at the top edge, for rounding in the scrolled position.
  EXPECT_LE(row.y + row.height, view.y + view.height + 1);
  // The limit is 0.3 of the full row while Inner at 0.8 samples 0.64 of it, so roughly 47% of the
  // sampled pixels must be orange. The rest is left for the texts on the row.
  EXPECT_GT(f.Count(Inner(row, 0.8f), Orange), int(row.width * row.height * 0.3f)) << "the lit row";
  EXPECT_GT(f.Count(tab->objYou->lblName->GetComponent<RectTransform>()->screenRect(), Whitish), 40) << "YOU";
  EXPECT_GT(f.Count(tab->objYou->lblStar->GetComponent<RectTransform>()->screenRect(), Whitish), 30) << "its stars";
}

TEST_F(HomeScreenFrames, TheLeaderboardPopupLiftsThePlayersRow) {
  Zelk::UserData::SetLevel(4);
  Zelk::UserData::SetLastStar(40);
  // More stars now than the last count of 40, so there is a rise for the popup to show.
  Zelk::UserData::SetCurrentStar(75);
  // Reload is not used because the popup is to open right at the start; a single frame lets the
  // new scene's objects start before UICtrl is looked up.
  engine->LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  engine->StepFrames(1);
  // The popup fills, scrolls, waits 0.2 s and grows the copy for 0.3 s: then it climbs (the
  // scene's cover is gone by then).
  engine->FindObjectOfType<Brinehold::Skyvolt::UICtrl>()->InitEndGameUI(true);
  // Covers the 0.5 s of waiting and growing and leaves 0.4 s for the steps around them. A change
  // to the popup's timings has to be matched here.
  engine->Advance(0.9f);
  Frame f = Shot("render-leaderboard-climb.png");
  EXPECT_GT(f.Count(RectOf("LeaderboardPopup/Frame/Title"), Yellowish), 60) << "NEW RANK!";
  // The lifted copy of the player's row, over the list and not clipped by it.
  Rect climb = RectOf("YOU_CLIMB");
  EXPECT_GT(f.Count(Inner(climb, 0.8f), Orange), int(climb.width * climb.height * 0.3f));
  auto* copy = UiDriver(*engine).Find<Brinehold::Skyvolt::LeaderboardItem>("YOU_CLIMB");
  ASSERT_TRUE(copy);
  EXPECT_GT(f.Count(copy->lblName->GetComponent<RectTransform>()->screenRect(), Whitish), 30) << "YOU";
}

TEST_F(HomeScreenFrames, CashThatRanShortShowsTheRedNoticeOverTheHomeScreen) {
  Zelk::UserData::SetLevel(2);
  // The scene must be built while there is cash for the upgrade, or the cash button pressed below
  // would not be on screen.
  Zelk::UserData::SetCash(150, false);
  Reload();
  Zelk::UserData::SetCash(40, false);  // spent since the screen opened: the cash button still shows
  ASSERT_TRUE(UiDriver(*engine).Press("FireRateButton"));
  engine->Advance(0.45f);  // risen, not fading yet
  Frame f = Shot("render-cash-not-enough.png");
  auto* notice = Brinehold::Skyvolt::NoticeText::Instance();
  ASSERT_TRUE(notice && notice->noticeText);
  // The string alone would pass even if nothing were drawn, so the red pixels are counted as well.
  // Green below 0.25 keeps the orange of the play button out of that count.
  EXPECT_EQ(notice->noticeText->text, "CASH NOT ENOUGH!");
  Rect text = notice->noticeText->GetComponent<RectTransform>()->screenRect();
  EXPECT_GT(f.Count(text, [](const Color& c) { return c.r > 0.8f && c.g < 0.25f && c.b < 0.25f; }), 150) << "red letters";
}

}  // namespace

namespace {

// A banner strip at the bottom edge, the simulated networks serving it after a short delay.
class HomeScreenBannerFrames : public HomeScreenFrames {
 protected:
  // The banner source holds callbacks with a raw AdsManager pointer, so it is cleared while the
  // engine is still alive. The network mode is global and outlives the fixture, so it is put back
  // for the tests that follow.
  void TearDown() override {
    Brinehold::Skyvolt::SafeArea::ClearBannerSource();
    HomeScreenFrames::TearDown();
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
  }
};

TEST_F(HomeScreenBannerFrames, TheTabBarAndTheButtonsSitAboveTheBannerStrip) {
  using Zelk::Api::Ads::AdsManager;
  // Forces the online state, so the result does not depend on the network of the machine running
  // the test.
  platform::Device::SetNetworkMode(platform::NetworkMode::Online);
  Zelk::Api::Ads::AdmobSettings::Unload();
  Zelk::Api::Ads::MaxSettings::Unload();
  // Both networks get the same script, so either may serve the banner. Its 30 s duration outlasts
  // the longest wait below, which is 8 s.
  nlohmann::json net = {{"initialize", {{"delay", 0.1}}}, {"banner", {{"load", {{"delay", 0.2}}}, {"duration", 30}}}};
  platform::SdkHost::Install(*engine, platform::SdkSettings({{"admob", net}, {"max", net}}, "home-banner-sdk.json"));
  Zelk::Excutor::Instance();
  AdsManager* ads = AdsManager::Instance();
  ads->Preload();
  // Set before Reload, so the scene is built with the source in place and can follow later height
  // changes. The token from the subscribe callback is the one the last callback takes back.
  Brinehold::Skyvolt::SafeArea::SetBannerSource(
      {[ads] { return ads->GetBannerHeight(); },
       [ads](std::function<void()> cb) { return ads->SubscribeBannerHeightChanged(std::move(cb)); },
       [ads](int token) { ads->UnsubscribeBannerHeightChanged(token); }});
  Zelk::UserData::SetLevel(2);
  Zelk::UserData::SetPlayTimes(1);
  Reload();
  // Waits in steps of 0.05 s, at most 160 of them or 8 s, and stops as soon as the banner has a
  // height. If none comes, the ASSERT below ends the test.
  for (int i = 0; i < 8 * 20 && ads->GetBannerHeight() <= 0; ++i) engine->Advance(0.05f);
  const float banner = ads->GetBannerHeight();
  ASSERT_GT(banner, 10) << "a banner shows";
  // A little more time for the layout to take up the new height before the picture is taken.
  engine->Advance(0.1f);
  Frame f = Shot("render-home-banner.png");
  const Color yellow(0.98f, 0.86f, 0.25f);
  // Each channel may differ by less than 0.08, so green must lie between 0.78 and 0.94. Orange
  // stops at 0.75, so the play button cannot be taken for the strip.
  auto isBanner = [&](const Color& c) { return std::abs(c.r - yellow.r) < 0.08f && std::abs(c.g - yellow.g) < 0.08f && std::abs(c.b - yellow.b) < 0.08f; };
  // Two pixels are left out at the bottom and top of the strip. For a banner 100 high in a frame
  // 1080 wide, more than 62208 of the 103680 sampled pixels must match.
  EXPECT_GT(f.Count({0, 2, float(f.width), banner - 4}, isBanner), int(f.width * (banner - 4) * 0.6f)) << "the strip";
  for (const char* tab : {"ToggleGroup/HomeTab", "ToggleGroup/InventoryTab", "ToggleGroup/LeaderboardTab"}) {
    Rect r = RectOf(tab);
    EXPECT_GE(r.y, banner - 0.5f) << tab << " above the strip";
    // The position alone does not show that the strip is not drawn over the tab, so its pixels are
    // checked too: a 200 x 100 tab may hold fewer than 1000 in the banner's colour.
    EXPECT_LT(f.Count(Inner(r, 0.8f), isBanner), int(r.width * r.height * 0.05f)) << tab << " drawn, not covered";
  }
  EXPECT_GT(f.Count(RectOf("ToggleGroup/LeaderboardTab/Label"), Whitish), 20) << "the tab's caption";
  Rect play = RectOf("HomeUI/Play");
  EXPECT_GE(play.y, banner);
  EXPECT_GT(f.Count(play, Orange), int(play.width * play.height * 0.5f)) << "the play button";
}

}  // namespace
