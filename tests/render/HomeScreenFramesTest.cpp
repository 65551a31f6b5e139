// The home screen and the in-run panel of the game scene drawn by the GL renderer offscreen, saved
// as PNG in the build folder (render-home.png, render-in-run.png) and checked for their buttons and
// texts: the labels must be drawn inside their buttons, not just the buttons' colours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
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

bool Whitish(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool Orange(const Color& c) { return c.r > 0.85f && c.g > 0.45f && c.g < 0.75f && c.b < 0.25f; }
bool Purple(const Color& c) { return c.r > 0.4f && c.r < 0.7f && c.g < 0.4f && c.b > 0.5f; }

class HomeScreenFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Random::InitState(7);
    Window::Options options;
    options.title = "Skyvolt home frames";
    options.vsync = false;
    window = Window::Open(options);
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
    engine.reset();
    window.reset();
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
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
  static Rect Inner(const Rect& r, float fraction) {
    return {r.x + r.width * (1 - fraction) / 2, r.y + r.height * (1 - fraction) / 2, r.width * fraction,
            r.height * fraction};
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  EngineServices services;
};

TEST_F(HomeScreenFrames, TheHomeScreenShowsItsButtonsWithTheirTexts) {
  engine->Advance(1.2f);  // the black cover has faded away
  Frame f = Shot("render-home.png");
  Rect play = RectOf("HomeUI/Play");
  EXPECT_GT(f.Count(play, Orange), int(play.width * play.height * 0.5f)) << "the play button";
  EXPECT_GT(f.Count(RectOf("HomeUI/Play/Label"), Whitish), 30) << "its PLAY caption";
  Rect upgrade = RectOf("FireRateAdButton");
  EXPECT_GT(f.Count(upgrade, Purple), int(upgrade.width * upgrade.height * 0.3f)) << "the fire-rate video button";
  EXPECT_GT(f.Count(RectOf("FireRateAdButton/Title"), Whitish), 30) << "FIRE RATE";
  EXPECT_GT(f.Count(Inner(RectOf("TopGUI/Level"), 0.6f), Whitish), 30) << "Level 1 in the top bar";
  EXPECT_GT(f.Count(RectOf("HomeUI/PlaneProgress/CurrentYear"), Whitish), 20) << "the plane's year";
}

TEST_F(HomeScreenFrames, TheInRunPanelShowsTheYearBarOverTheRoad) {
  Zelk::UserData::SetLevel(6);
  engine->LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  engine->Advance(1.2f);
  Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnStartGame{});
  engine->Advance(1.0f);
  Frame f = Shot("render-in-run.png");
  EXPECT_EQ(UiDriver(*engine).Find("HomeUI/Play"), nullptr);
  EXPECT_GT(f.Count(RectOf("InGameUI/PlaneProgress/CurrentYear"), Whitish), 20) << "the total year";
  EXPECT_GT(f.Count(RectOf("InGameUI/PlaneProgress/NextYear"), Whitish), 20) << "the next model's year";
  EXPECT_GT(f.Count(RectOf("InGameUI/Drone/Caption"), Whitish), 20) << "+DRONE on the offer";
  EXPECT_GT(f.Count(Inner(RectOf("TopGUI/Level"), 0.6f), Whitish), 30) << "Level 6";
}

}  // namespace
