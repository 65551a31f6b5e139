// What a phone's screen shows at the moments only a phone has: the context asked for (desktop GL
// or GLES) is the one drawn with, a run brought back from the background shows its pause popup,
// and a notch keeps the screens' top bar below it. Pictures: render-back-from-background.png and
// render-notch.png in the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/RunStateTracker.h"
#include "persistence/PersistenceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/window/SystemEventQueue.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"

using namespace platform;

namespace {

// Runs the game in an offscreen window, plays phone events at it and judges the outcome by pixels
// read back from the GL renderer. In the fixture, Open builds the chain from window to loaded game
// scene, Loop feeds it events and frames, and Shot brings back a Frame of bytes. RectOf turns a UI
// name into a screen rectangle, which Count then searches for pixels of a given colour. Open has
// to come first, since the other helpers use the window, engine and services it creates. The
// context tests stand apart from the fixture and need no engine.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The bytes hold the top row first, so y is flipped: in a frame 960 high, y = 0 reads row 959.
  // The point must lie inside the frame. Alpha is reported as 1 whatever was read back.
  Color At(int x, int y) const {  // bottom-left origin
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  // Clips the rectangle to the frame before calling At, so a widget partly off the screen is
  // counted by its visible part and an empty rectangle gives 0. Edges are cut to whole pixels: x =
  // 10.6 with width 4.8 covers columns 10 to 14.
  template <class Pred>
  int Count(const Rect& r, Pred pred) const {
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.x + r.width)); ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }
};

bool Whitish(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
// The popup's green buttons (0x34c759).
bool Green(const Color& c) { return c.r < 0.35f && c.g > 0.65f && c.b > 0.25f && c.b < 0.5f; }

// A video driver already chosen in the environment is kept; offscreen is just the default. The
// result can be null when the window fails to open, so callers assert on it before going on.
std::unique_ptr<Window> OpenWindow(const Window::Options& base) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options = base;
  options.vsync = false;
  return Window::Open(options);
}

TEST(GlContexts, EachKindOpensAsAskedAndTheRendererSaysWhichItDrawsWith) {
  struct Case {
    GlContextKind kind;
    bool es;
    const char* version;  // what the driver's version string starts with
  };
  for (const Case& c : {Case{GlContextKind::Desktop, false, ""}, Case{GlContextKind::Es, true, "OpenGL ES 3."}}) {
    SCOPED_TRACE(c.es ? "gles" : "gl");
    Window::Options options;
    options.context = c.kind;
    std::unique_ptr<Window> window = OpenWindow(options);
    ASSERT_NE(window, nullptr) << "no window with this context (see the error line above)";
    EXPECT_EQ(window->es(), c.es);
    // The size callback reads the window by reference, so the window must outlive the backend.
    // Being declared later, the backend is destroyed first, at the end of each pass.
    GlRenderBackend gl([&](int& w, int& h) { w = window->drawableWidth(), h = window->drawableHeight(); }, {});
    ASSERT_TRUE(gl.ok());
    EXPECT_EQ(gl.es(), c.es);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // "starts with" test.
    EXPECT_EQ(gl.versionName().rfind(c.version, 0), 0u) << gl.versionName();
    if (!c.es) EXPECT_EQ(gl.versionName().find("OpenGL ES"), std::string::npos) << gl.versionName();
    // One frame cleared to a known colour comes back exactly.
    FrameData frame;
    frame.width = 64;
    frame.height = 32;
    frame.clearColor = Color(1, 0, 0, 1);
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(gl.RenderOffscreen(frame, 64, 32, rgba));
    // Four bytes a pixel make 8192. The last pixel starts at 8188, so size - 2 is its blue byte,
    // and checking both ends shows the clear reached the whole picture.
    ASSERT_EQ(rgba.size(), 64u * 32 * 4);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[1], 0);
    EXPECT_EQ(rgba[rgba.size() - 2], 0);
  }
}

TEST(GlContexts, AnUnknownContextNameFallsBackToDesktopGl) {
  const char* before = std::getenv("SKYVOLT_GL_CONTEXT");
  // The value is copied because the pointer from getenv may no longer hold after setenv. The
  // checks below are EXPECTs, so a failed one still lets the variable be put back for later tests.
  const std::string saved = before ? before : "";
  setenv("SKYVOLT_GL_CONTEXT", "vulkan", 1);
  EXPECT_EQ(Window::EnvironmentContext(), GlContextKind::Desktop);
  setenv("SKYVOLT_GL_CONTEXT", "gles", 1);
  EXPECT_EQ(Window::EnvironmentContext(), GlContextKind::Es);
  if (before) setenv("SKYVOLT_GL_CONTEXT", saved.c_str(), 1);
  else unsetenv("SKYVOLT_GL_CONTEXT");
}

class PhoneFrames : public ::testing::Test {
 protected:
  void Open(ScreenInsets insets = {}, bool cutouts = false) {
    // The stores, game data and random seed are process-wide, so they are set afresh before the
    // engine and scene are built; otherwise a test could start from what the one before it left.
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Random::InitState(7);
    Window::Options options;
    options.title = "Skyvolt phone frames";
    options.safeInsets = insets;
    window = OpenWindow(options);
    ASSERT_NE(window, nullptr) << "GL could not start";
    engine = std::make_unique<Engine>();
    PresentationOptions silent;
    silent.audioDevice = false;
    silent.drawScreenCutouts = cutouts;
    services = InstallEngineServices(*engine, window.get(), silent);
    ASSERT_STREQ(services.presentation.renderer->backend().name(), "gl");
    Brinehold::Skyvolt::RegisterGameScenes(*engine);
    engine->LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  }
  void TearDown() override {
    // The engine goes before the window because its services were installed with a bare pointer to
    // that window.
    engine.reset();
    window.reset();
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  // As the main loop does it: the window's events, then a frame unless the app is away.
  void Loop(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Events are pumped even while the app is away, since that is how the return to the
      // foreground gets noticed. No engine frame is stepped until then.
      ASSERT_TRUE(window->PumpEvents(*engine, *services.input));
      if (!window->suspended()) engine->StepFrames(1);
    }
  }
  Frame Shot(const std::string& name) {
    const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/" + name;
    // An old picture is removed first, so one from an earlier run cannot be taken for this one.
    std::filesystem::remove(png);
    EXPECT_TRUE(SaveScreenshot(*engine, png));
    Frame f;
    EXPECT_TRUE(services.presentation.renderer->ReadPixels(f.width, f.height, f.rgba));
    return f;
  }
  Rect RectOf(const char* name) {
    GameObject* o = UiDriver(*engine).Find(name);
    EXPECT_NE(o, nullptr) << name;
    // A missing object fails the test but yields an empty rectangle, so the pixel counts that
    // follow are 0 instead of a crash.
    return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{};
  }

  SystemEventQueue events;
  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  EngineServices services;
};

TEST_F(PhoneFrames, ARunBroughtBackFromTheBackgroundShowsItsPausePopup) {
  Open();
  Loop(70);  // the cover fades
  Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnStartGame{});
  Loop(60);
  using Event = SystemEventQueue::Event;
  for (Event e : {Event::WillEnterBackground, Event::DidEnterBackground}) ASSERT_TRUE(events.Push(e));
  // This pass takes both events from the queue and leaves the window suspended. The foreground
  // pair is pushed after that is checked, so the test sees a real stop between the two.
  Loop(1);
  ASSERT_TRUE(window->suspended());
  for (Event e : {Event::WillEnterForeground, Event::DidEnterForeground}) ASSERT_TRUE(events.Push(e));
  Loop(40);  // the popup's opening animation
  EXPECT_EQ(Brinehold::Skyvolt::RunStateTracker::Instance()->runState(), Brinehold::Skyvolt::eRunState::Paused);
  Frame f = Shot("render-back-from-background.png");
  Rect resume = RectOf("SettingPopup/Frame/Resume");
  // Two fifths of the button must be green, which leaves room for the caption and rounded edges:
  // 200 x 50 pixels need more than 4000.
  EXPECT_GT(f.Count(resume, Green), int(resume.width * resume.height * 0.4f)) << "the resume button";
  EXPECT_GT(f.Count(resume, Whitish), 30) << "its RESUME caption";
}

TEST_F(PhoneFrames, ANotchKeepsTheTopBarBelowIt) {
  const float notch = 120, gestureBar = 40;
  Open({notch, gestureBar, 0, 0}, true);
  Loop(70);
  Frame f = Shot("render-notch.png");
  // The pretended glass: black at the notch's middle and in the corners, the sky beside the notch.
  auto black = [](const Color& c) { return c.r < 0.03f && c.g < 0.03f && c.b < 0.03f; };
  EXPECT_TRUE(black(f.At(f.width / 2, f.height - 20)));
  EXPECT_TRUE(black(f.At(1, f.height - 2)));
  EXPECT_TRUE(black(f.At(f.width - 2, 1)));
  // This point is 110 pixels below the top edge, still within the notch's 120 but near the left
  // side, so a black band across the full width would fail.
  EXPECT_FALSE(black(f.At(20, f.height - int(notch) + 10)));
  // The strip is four rows, 18 to 21, around the middle of the 40-pixel inset, and spans the
  // central fifth of the width.
  EXPECT_GT(f.Count({f.width * 0.4f, gestureBar / 2 - 2, f.width * 0.2f, 4}, Whitish), 50) << "the gesture bar";
  Rect level = RectOf("TopGUI/Level");
  // The two limits pin the badge's top edge: in a frame 960 high it must lie above 640 and no
  // higher than 840.5.
  EXPECT_LE(level.y + level.height, f.height - notch + 0.5f) << "the level badge sits under the notch";
  EXPECT_GT(level.y + level.height, f.height - notch - 200) << "the top bar did not stay at the top";
  Rect play = RectOf("HomeUI/Play");
  EXPECT_GE(play.y, gestureBar - 0.5f);
}

}  // namespace
