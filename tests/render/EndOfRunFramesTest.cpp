// The end-of-run screens of the game scene drawn by the GL renderer offscreen, saved as PNG in the
// build folder (render-won.png with the multiplier dial, render-offer.png, render-reward-plane.png)
// and checked for their buttons, texts and the dial's arrow: the labels must be drawn inside their
// buttons, not just the buttons' colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/LevelStats.h"
#include "gameplay/MachineCollector.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/setup/EngineSetup.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"


using namespace platform;

namespace {

// Brings the game scene to each end-of-run screen by pressing its buttons and calling EndGame
// directly, then judges the picture by counting pixels of a rough colour class inside a widget's
// screen rectangle. The fixture builds window, engine, services and scene afresh for each test. A
// test steps the engine until its screen is up, takes a Frame with Shot, and asks RectOf where the
// widgets lie. No step may run between Shot and RectOf, or moving widgets would no longer match
// the pixels.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Pixel rows are stored top row first, so y is flipped: in a frame 720 high, y = 0 reads row
  // 719. Nothing is clamped here; x and y must lie inside the frame, as Count ensures.
  Color At(int x, int y) const {  // bottom-left origin
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  template <class Pred>
  int Count(const Rect& r, Pred pred) const {
    // Edges are truncated to whole pixels and cut to the frame, the upper ones excluded: x 10.6
    // with width 20 covers columns 10 to 29. A rectangle wholly outside the frame counts 0.
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.x + r.width)); ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }
};

// The limit of 0.85 means a byte of 217 or more in all three channels.
bool Whitish(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool Purple(const Color& c) { return c.r > 0.4f && c.r < 0.7f && c.g < 0.4f && c.b > 0.5f; }
bool Greenish(const Color& c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; }
// Blue below 0.5 keeps this apart from Whitish, and red above 0.85 apart from Greenish, so no
// pixel counts for two of them.
bool Yellowish(const Color& c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.5f; }

class EndOfRunFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before the window opens; a driver already chosen in the environment is kept.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    // A fixed seed, so that random choices repeat from run to run.
    platform::Random::InitState(7);
    Window::Options options;
    options.title = "Skyvolt end-of-run frames";
    options.vsync = false;
    window = Window::Open(options);
    // A failed ASSERT here skips the test body, but TearDown still runs, so it has to cope with an
    // engine that was never made.
    ASSERT_NE(window, nullptr) << "GL could not start";
    engine = std::make_unique<Engine>();
    PresentationOptions silent;
    silent.audioDevice = false;
    services = InstallEngineServices(*engine, window.get(), silent);
    ASSERT_STREQ(services.presentation.renderer->backend().name(), "gl");
    Brinehold::Skyvolt::RegisterGameScenes(*engine);
    engine->LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  }
  void TearDown() override {
    // The engine goes first because its services were installed with a raw pointer to the window.
    engine.reset();
    window.reset();
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  Frame Shot(const std::string& name) {
    const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/" + name;
    // A picture left by an earlier run must not pass for this one's if saving fails.
    std::filesystem::remove(png);
    EXPECT_TRUE(SaveScreenshot(*engine, png));
    Frame f;
    EXPECT_TRUE(services.presentation.renderer->ReadPixels(f.width, f.height, f.rgba));
    return f;
  }
  Rect RectOf(const char* name) {
    // A missing widget records a failure and yields an empty rectangle, so the remaining checks
    // still run.
    GameObject* o = UiDriver(*engine).Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{};
  }
  static Rect Inner(const Rect& r, float fraction) {
    return {r.x + r.width * (1 - fraction) / 2, r.y + r.height * (1 - fraction) / 2, r.width * fraction,
            r.height * fraction};
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  EngineServices services;
  // Waits in frames of 1/20 s (each frame is drawn by the software rasteriser, so fewer frames keep
  // the test quick; the screens' timers and tweens run on elapsed time).
  void Wait(float seconds) { engine->StepFrames(static_cast<int>(seconds * 20 + 0.5f), 0.05f); }
  // Waits until the widget `name` is shown, at most `seconds`.
  bool WaitFor(const char* name, float seconds) {
    // Looks before stepping, so a widget already shown costs no frames; 8 seconds allow about 160
    // steps.
    for (float t = 0; t < seconds; t += 0.05f) {
      if (UiDriver(*engine).Find(name)) return true;
      engine->StepFrames(1, 0.05f);
    }
    // One more look, for a widget that appeared in the last step.
    return UiDriver(*engine).Find(name) != nullptr;
  }
  uint64_t collected = 0;  // the run's cash, as the pickups would have counted it
  // The run ends as a pillar ends it.
  void WinRun() {
    Wait(1.0f);
    ASSERT_TRUE(UiDriver(*engine).Press("HomeUI/Play"));
    auto* group = engine->FindObjectOfType<Brinehold::Skyvolt::MachineCollector>();
    ASSERT_NE(group, nullptr);
    // Written just before EndGame, with no frame in between, so the run itself cannot change the
    // amount.
    Brinehold::Skyvolt::LevelStats::Instance()->EndGameInfo.CashCollected = collected;
    group->EndGame(true);
  }
};

TEST_F(EndOfRunFrames, TheWonScreenShowsTheCashTheDialWithItsArrowAndTheClaimButton) {
  collected = 120;
  WinRun();
  // The fade, the summary with the item badge filling and flying to its place, then the dial.
  ASSERT_TRUE(WaitFor("EndGameInfoUI/MainFrame/Body/Bonus/Dial", 8));
  Wait(0.5f);
  Frame f = Shot("render-won.png");
  // Letters fill little of their rectangle, hence small fixed minimums for texts. They prove that
  // something is drawn in the right colour, not what it says.
  EXPECT_GT(f.Count(RectOf("EndGameInfoUI/MainFrame/TitleBar/Title"), Whitish), 60) << "VICTORY! in the title bar";
  EXPECT_GT(f.Count(RectOf("EndGameInfoUI/MainFrame/Body/Level"), Yellowish), 40) << "LEVEL 1 COMPLETED";
  EXPECT_GT(f.Count(RectOf("EndGameInfoUI/MainFrame/Body/Cash"), Whitish), 40) << "+120";
  EXPECT_GT(f.Count(RectOf("EndGameInfoUI/MainFrame/Body/Bonus/AdMoney"), Yellowish), 40) << "the multiplied cash";
  Rect claim = RectOf("EndGameInfoUI/MainFrame/Body/Bonus/ClaimX");
  // Buttons are measured by area: one of 200 x 60 needs more than 3600 purple pixels, which leaves
  // room for the caption.
  EXPECT_GT(f.Count(claim, Purple), int(claim.width * claim.height * 0.3f)) << "the CLAIM x button";
  EXPECT_GT(f.Count(RectOf("ClaimX/Caption"), Whitish), 40) << "its caption";
  Rect mark = RectOf("Dial/MarkLx5");
  EXPECT_GT(f.Count(mark, Greenish), int(mark.width * mark.height * 0.3f)) << "the x5 mark of the dial";
  EXPECT_GT(f.Count(RectOf("Dial/MarkLx5/Label"), Whitish), 20) << "x5 on it";
  // The arrow: yellow pixels above the hub, inside the dial.
  Rect dial = RectOf("EndGameInfoUI/MainFrame/Body/Bonus/Dial");
  Rect hub = RectOf("Dial/Hub");
  // y grows upwards, so the strip starts at the hub's top edge: a hub at y 100, 20 high, in a dial
  // 200 high gives y 120 to 220. It takes the dial's full width because the arrow may stand at any
  // angle when the picture is taken.
  Rect aboveHub{dial.x, hub.y + hub.height, dial.width, dial.height * 0.5f};
  EXPECT_GT(f.Count(aboveHub, Yellowish), 150) << "the swinging arrow";
}

TEST_F(EndOfRunFrames, TheOfferShowsBothUpgradesWithPricesAndLevels) {
  // Enough for the $100 range upgrade; set before the run ends, while `collected` stays 0.
  Zelk::UserData::SetCash(500, false);
  WinRun();
  // The summary's continue button comes 3 s after the dial.
  ASSERT_TRUE(WaitFor("EndGameInfoUI/MainFrame/Body/Next", 12));
  ASSERT_TRUE(UiDriver(*engine).Press("EndGameInfoUI/MainFrame/Body/Next"));
  Wait(1.5f);
  Frame f = Shot("render-offer.png");
  Rect range = RectOf("FireRangeRow/FireRangeButton");
  EXPECT_GT(f.Count(range, Greenish), int(range.width * range.height * 0.3f)) << "the range cash button";
  EXPECT_GT(f.Count(RectOf("FireRangeButton/Price"), Whitish), 40) << "$100";
  EXPECT_GT(f.Count(RectOf("FireRangeButton/Level"), Yellowish), 30) << "Level 1";
  EXPECT_GT(f.Count(RectOf("IncomeRow/IncomeButton/Price"), Whitish), 40) << "the income price";
  EXPECT_GT(f.Count(RectOf("IncomeRow/Title"), Whitish), 30) << "INCOME";
  EXPECT_GT(f.Count(RectOf("EndGameOfferUI/MainFrame/Body/Skip/Label"), Whitish), 40) << "CONTINUE";
}

TEST_F(EndOfRunFrames, TheRewardPlaneScreenShowsTheNewModelAndItsClaim) {
  Wait(1.0f);
  ASSERT_TRUE(UiDriver(*engine).Press("HomeUI/Play"));
  // Has to fall between the start of the run and its end, which is why this test does not use
  // WinRun.
  Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnInitRewardModelUI{});
  engine->FindObjectOfType<Brinehold::Skyvolt::MachineCollector>()->EndGame(true);
  // A fixed wait of 20 frames; if the screen is not up by then, RectOf reports the missing
  // widgets.
  Wait(1.0f);
  Frame f = Shot("render-reward-plane.png");
  EXPECT_GT(f.Count(RectOf("RewardModelUI/Banner/Title"), Yellowish), 60) << "NEW PLANE!";
  EXPECT_GT(f.Count(RectOf("RewardModelUI/Banner/Year"), Whitish), 40) << "the model's year";
  Rect claim = RectOf("RewardModelUI/Claim");
  EXPECT_GT(f.Count(claim, Greenish), int(claim.width * claim.height * 0.3f)) << "the claim button";
  EXPECT_GT(f.Count(RectOf("RewardModelUI/Claim/Label"), Whitish), 40) << "CLAIM";
}

}  // namespace
