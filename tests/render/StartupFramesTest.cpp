// The start-up screens drawn by the GL renderer offscreen, saved as PNG in the build folder and
// checked for what they must show: the splash (render-startup-splash.png), the loading bar
// (render-startup-loading-bar.png), and, in a launch that goes on into the game scene, the cover
// fading over the home screen (render-startup-cover-over-home.png) and the mask of a lost network
// (render-startup-no-internet.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "data/GameData.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/device/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/SdkHost.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UiDriver.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"
#include "scenes/StartupScenes.h"
#include "services/LoadingMask.h"
#include "services/Transition.h"

using namespace platform;

namespace {

// Plays the start-up in simulated time and checks pictures taken at chosen moments. StartupFrames
// installs just input, tweens and presentation, puts an empty scene in place of the game and
// begins at the loading scene, so the splash and bar can be judged alone. LaunchFrames installs
// the full services and begins at the consent scene, so the real hand-over to the home screen
// takes place. Both turn a moment into a Frame with Shot and look inside rectangles from RectOf.
// Timing carries the tests: the waits are tied to the lengths of the splash, the bar's fill and
// the cover's fade.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Turns the bottom-left y into a row counted from the top, as the bytes are stored. There is no
  // range check, so the point must be inside the frame.
  Color At(int x, int y) const {  // bottom-left origin
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  // Takes the overlap of the rectangle and the frame, so a widget off the screen counts 0. A
  // lambda or a plain function can serve as the test.
  template <class Pred>
  int Count(const Rect& r, Pred pred) const {
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.x + r.width)); ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }
};

bool Yellowish(const Color& c) { return c.r > 0.8f && c.g > 0.55f && c.b < 0.3f; }
// Blue is bounded from below as well, so black does not pass as backdrop: (0.05, 0.08, 0.18) does,
// (0, 0, 0) does not.
bool Backdrop(const Color& c) { return c.r < 0.12f && c.g < 0.15f && c.b > 0.12f && c.b < 0.25f; }

class StartupFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Options options;
    options.title = "Skyvolt start-up frames";
    options.vsync = false;
    window = Window::Open(options);
    ASSERT_NE(window, nullptr) << "GL could not start";
    engine = std::make_unique<Engine>();
    InputSystem& input = engine->AddSystem<InputSystem>();
    // Input gets the drawable size, the same pixels the renderer draws, so both work in one
    // coordinate space.
    input.SetScreenSize(window->drawableWidth(), window->drawableHeight());
    engine->AddSystem<TweenSystem>();
    PresentationOptions silent;
    silent.audioDevice = false;
    presentation = InstallPresentation(*engine, window.get(), silent);
    ASSERT_STREQ(presentation.renderer->backend().name(), "gl");
    // Nothing to draw in the game scene: the frames are the loading's.
    engine->RegisterScene(Brinehold::Skyvolt::kGameScene, "Game", [](Scene&) {});
    // Both scenes are registered before the loading scene starts, since loading goes on into the
    // game scene by its index.
    Brinehold::Skyvolt::RegisterStartupScenes(*engine);
    engine->LoadSceneImmediate(Brinehold::Skyvolt::kLoadingScene);
  }
  void TearDown() override {
    // Engine first: its presentation was installed with a pointer to this window.
    engine.reset();
    window.reset();
  }
  Frame Shot(const std::string& name) {
    const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/" + name;
    std::filesystem::remove(png);
    EXPECT_TRUE(SaveScreenshot(*engine, png));
    Frame f;
    EXPECT_TRUE(presentation.renderer->ReadPixels(f.width, f.height, f.rgba));
    return f;
  }
  Rect RectOf(const char* name) {
    // Looks the object up by its bare name, unlike the launch tests below, which search by a path
    // through UiDriver.
    GameObject* o = engine->FindByName(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{};
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  Presentation presentation;
};

TEST_F(StartupFrames, TheSplashShowsTheLogoOnTheBackdrop) {
  engine->Advance(1.2f);  // grown to most of its size, fully faded in
  Frame f = Shot("render-startup-splash.png");
  Rect logo = RectOf("SplashLogo");
  // Anything that is not backdrop counts as the logo, so the check does not depend on the
  // picture's colours. A tenth of the rectangle is enough, as the plane does not fill it.
  int logoPixels = f.Count(logo, [](const Color& c) { return !Backdrop(c); });
  EXPECT_GT(logoPixels, int(logo.width * logo.height * 0.1f)) << "the plane picture";
  Rect title = RectOf("Title");
  EXPECT_GT(f.Count(title, [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 500)
      << "the game's name in white";
  // A pixel near the bottom-left corner, away from logo and title, shows that the backdrop reaches
  // the edge.
  EXPECT_TRUE(Backdrop(f.At(8, 8)));
  EXPECT_EQ(engine->FindByName("LoadingBar"), nullptr) << "the bar waits for the splash to end";
}

TEST_F(StartupFrames, TheLoadingBarFillsFromTheLeft) {
  engine->Advance(4.5f);  // 2.5 s of creeping at 0.2 per second: about half full
  Frame f = Shot("render-startup-loading-bar.png");
  Rect bar = RectOf("LoadingBar");
  // The fill ends near the middle, so the stretch from 40% to 65% is left unchecked. For a bar 300
  // wide, the first 120 pixels must be mostly yellow and those from 195 on must have none, with
  // the edge expected near 150.
  Rect left{bar.x, bar.y, bar.width * 0.4f, bar.height};
  Rect right{bar.x + bar.width * 0.65f, bar.y, bar.width * 0.35f, bar.height};
  EXPECT_GT(f.Count(left, Yellowish), int(left.width * left.height * 0.8f));
  EXPECT_EQ(f.Count(right, Yellowish), 0);
}

// The whole launch into the game scene, as the program makes it (a later launch: no app-open ad).
class LaunchFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Saved values, game data and ad settings are shared by the whole process and are reset before
    // the services start, so each launch begins from the same state.
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    Zelk::Api::Ads::AdmobSettings::Unload();
    Zelk::Api::Ads::MaxSettings::Unload();
    platform::Random::InitState(7);
    // The network is forced on so that the result does not depend on the machine's own connection;
    // TearDown gives the choice back to the system.
    platform::Device::SetNetworkMode(platform::NetworkMode::Online);
    Zelk::UserData::FirstSession();
    Window::Options options;
    options.title = "Skyvolt launch frames";
    options.vsync = false;
    window = Window::Open(options);
    ASSERT_NE(window, nullptr) << "GL could not start";
    engine = std::make_unique<Engine>();
    PresentationOptions silent;
    silent.audioDevice = false;
    services = InstallEngineServices(*engine, window.get(), silent);
    ASSERT_STREQ(services.presentation.renderer->backend().name(), "gl");
    platform::SdkHost::Install(*engine, platform::SdkSettings::Load(platform::SdkSettings::DefaultPath()));
    Brinehold::Skyvolt::RegisterGameScenes(*engine);
    Brinehold::Skyvolt::RegisterStartupScenes(*engine);
    // The launch begins here and moves on by itself as the engine steps; ReachGameScene waits for
    // it to arrive.
    engine->LoadSceneImmediate(Brinehold::Skyvolt::kConsentScene);
  }
  void TearDown() override {
    // TearDown runs even when SetUp stopped at a null window, and then there is no engine, hence
    // the test. Otherwise the time scale goes back to 1 so that a pause does not reach the next
    // test.
    if (engine) platform::Time::SetTimeScale(1);
    engine.reset();
    window.reset();
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  bool InGame() { return engine->activeScene().buildIndex() == Brinehold::Skyvolt::kGameScene; }
  // Steps coarse frames of `seconds` (each one drawn, so few of them) until `done`; false if not
  // within `maxSeconds`.
  template <class F>
  bool StepUntil(F done, float seconds, float maxSeconds) {
    // The condition is tried before each step and once more at the end, so one met by the last
    // step still counts. With steps of 0.25 and a limit of 11 there are at most 44 steps.
    for (float t = 0; t < maxSeconds && !done(); t += seconds) engine->Step(seconds);
    return done();
  }
  bool ReachGameScene() { return StepUntil([this] { return InGame(); }, 0.1f, 10); }
  // Initialized is asked first, so Instance is not called while there is no mask yet. Being
  // static, it can be handed to StepUntil without a lambda.
  static bool MaskShown() { return Zelk::LoadingMask::Initialized() && Zelk::LoadingMask::Instance()->IsShowing(); }
  Frame Shot(const std::string& name) {
    const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/" + name;
    std::filesystem::remove(png);
    EXPECT_TRUE(SaveScreenshot(*engine, png));
    Frame f;
    EXPECT_TRUE(services.presentation.renderer->ReadPixels(f.width, f.height, f.rgba));
    return f;
  }
  Rect RectOf(const char* name) {
    GameObject* o = UiDriver(*engine).Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{};
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  EngineServices services;
};

// Mean brightness of a rectangle of the frame.
float Brightness(const Frame& f, const Rect& r) {
  // Summed in double, since adding many small values to a growing float would lose precision.
  double sum = 0;
  int n = 0;
  for (int y = std::max(0, int(r.y)); y < std::min(f.height, int(r.y + r.height)); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(f.width, int(r.x + r.width)); ++x, ++n) {
      Color c = f.At(x, y);
      sum += (c.r + c.g + c.b) / 3;
    }
  // A rectangle with no pixel on the screen gives 0 instead of a division by zero. A pure red area
  // would give one third, as the channels weigh the same.
  return n ? float(sum / n) : 0;
}

TEST_F(LaunchFrames, TheCoverFadesOverTheHomeScreen) {
  ASSERT_TRUE(ReachGameScene());
  Zelk::Transition& cover = *Zelk::Transition::Instance();
  // Nine frames of 1/60 s make 0.15 s. Stepping much further would let the cover finish and go
  // inactive, which the next check would catch.
  engine->StepFrames(9);  // halfway through its 0.3 s
  ASSERT_TRUE(cover.mainFrame->activeInHierarchy());
  Frame half = Shot("render-startup-cover-over-home.png");
  Rect logo = RectOf("MainFrame/Logo");
  Rect play = RectOf("HomeUI/Play");
  // The cover's logo still shows, and the play button already shows through the cover.
  EXPECT_GT(half.Count(logo, [](const Color& c) { return !Backdrop(c); }), int(logo.width * logo.height * 0.05f));
  engine->Advance(1.5f);
  EXPECT_FALSE(cover.mainFrame->activeInHierarchy());
  Frame clear = Shot("render-home-after-cover.png");
  // The same rectangle is compared in both pictures, so the button's own colours do not matter. If
  // it measures 0.6 when clear, it must lie between 0.09 and 0.51 under the half-faded cover.
  const float playHalf = Brightness(half, play), playClear = Brightness(clear, play);
  EXPECT_GT(playHalf, 0.15f * playClear) << "seen through the cover";
  EXPECT_LT(playHalf, 0.85f * playClear) << "but dimmed by it";
}

TEST_F(LaunchFrames, ALostNetworkCoversTheScreenWithTheMaskAndItsText) {
  ASSERT_TRUE(ReachGameScene());
  // Lets the cover fade out first; otherwise it could be what dims the home screen, not the mask.
  engine->Advance(1.0f);
  platform::Device::SetNetworkMode(platform::NetworkMode::Offline);
  // The mask follows a periodic check, not the change itself, so the test waits up to 11 s in
  // coarse steps. The frames after it give the mask time to show before the picture.
  ASSERT_TRUE(StepUntil(MaskShown, 0.25f, 11)) << "the next network check sees it";
  engine->StepFrames(10);
  Frame f = Shot("render-startup-no-internet.png");
  Rect text = RectOf("Main/Text");
  EXPECT_GT(f.Count(text, [](const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }), 200)
      << "NO INTERNET.. and the hint, in white";
  Rect play = RectOf("HomeUI/Play");
  Frame dark = f;
  // There is no clear picture to compare with here, so the limit is a fixed mean brightness over
  // the play button, which still exists under the mask.
  EXPECT_LT(Brightness(dark, play), 0.35f) << "the home screen dimmed under the mask";
}

}  // namespace
