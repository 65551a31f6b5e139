// The start-up screens drawn by the GL renderer offscreen, saved as PNG in the build folder
// (render-startup-splash.png, render-startup-loading-bar.png) and checked for what they must show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/window/Window.h"
#include "scenes/StartupScenes.h"

using namespace platform;

namespace {

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const {  // bottom-left origin
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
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
    input.SetScreenSize(window->drawableWidth(), window->drawableHeight());
    engine->AddSystem<TweenSystem>();
    PresentationOptions silent;
    silent.audioDevice = false;
    presentation = InstallPresentation(*engine, window.get(), silent);
    ASSERT_STREQ(presentation.renderer->backend().name(), "gl");
    engine->RegisterScene(2, "Game", [](Scene&) {});
    Brinehold::Skyvolt::RegisterStartupScenes(*engine);
    engine->LoadSceneImmediate(Brinehold::Skyvolt::kLoadingScene);
  }
  void TearDown() override {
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
  int logoPixels = f.Count(logo, [](const Color& c) { return !Backdrop(c); });
  EXPECT_GT(logoPixels, int(logo.width * logo.height * 0.1f)) << "the plane picture";
  Rect title = RectOf("Title");
  EXPECT_GT(f.Count(title, [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 500)
      << "the game's name in white";
  EXPECT_TRUE(Backdrop(f.At(8, 8)));
  EXPECT_EQ(engine->FindByName("LoadingBar"), nullptr) << "the bar waits for the splash to end";
}

TEST_F(StartupFrames, TheLoadingBarFillsFromTheLeft) {
  engine->Advance(4.5f);  // 2.5 s of creeping at 0.2 per second: about half full
  Frame f = Shot("render-startup-loading-bar.png");
  Rect bar = RectOf("LoadingBar");
  Rect left{bar.x, bar.y, bar.width * 0.4f, bar.height};
  Rect right{bar.x + bar.width * 0.65f, bar.y, bar.width * 0.35f, bar.height};
  EXPECT_GT(f.Count(left, Yellowish), int(left.width * left.height * 0.8f));
  EXPECT_EQ(f.Count(right, Yellowish), 0);
}

}  // namespace
