// The game scene in a window (SDL's offscreen driver, mesa's llvmpipe) at fixed moments of levels
// 1, 10 and 20, each with a plane of another era: the frames are kept as PNG in the build folder
// (render-level-N.png, as the game draws them; render-level-N-world.png without the interface)
// and checked for the sky's gradient, the ground and the scenery beside the road, the plane's
// shadow, and a board flashing when a shot hits it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "data/GameData.h"
#include "gameplay/HitFlash.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlayerCtrl.h"
#include "gameplay/RoadScenery.h"
#include "gameplay/interactables/ADefenderGate.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"

using namespace Brinehold::Skyvolt;
using platform::Color;
using glm::vec3;

// The GL driver keeps a few blocks for the life of the process that no suppression can name (see
// OffscreenFrameTest.cpp); leak checking is off for this program only.

namespace {

struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const {   // bottom-left origin
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
};

float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
float Distance(const Color& a, const Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
Color Clamped(glm::vec3 c) { return {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1}; }

class GameLook : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::Window::Options options;
    options.vsync = false;
    window = platform::Window::Open(options);
    ASSERT_NE(window, nullptr) << "GL could not start (see the error line above)";
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    GameData::SetInstance(nullptr);
    platform::Random::InitState(1);
    platform::PresentationOptions presentation;
    presentation.audioDevice = false;
    services = platform::InstallEngineServices(engine, window.get(), presentation);
    ASSERT_STREQ(services.presentation.renderer->backend().name(), "gl");
  }
  void TearDown() override {
    GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  Frame Read() {
    Frame f;
    EXPECT_TRUE(services.presentation.renderer->ReadPixels(f.width, f.height, f.rgba));
    return f;
  }
  glm::vec3 Screen(const vec3& world) const { return platform::Camera::main()->WorldToScreenPoint(world); }

  platform::Engine engine;
  std::unique_ptr<platform::Window> window;
  platform::EngineServices services;
};

TEST_P(GameLook, TheRunShowsSkyGroundSceneryShadowsAndAHitFlash) {
  const auto [level, planeLevel] = GetParam();
  Zelk::UserData::SetLevel(level);
  Zelk::UserData::SetPlaneLevel(planeLevel);
  GameSceneOptions options;
  options.startOnLoad = true;
  RegisterGameScenes(engine, options);
  engine.LoadSceneImmediate(kGameScene);
  engine.StepFrames(60);   // one second into the run

  const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/render-level-" + std::to_string(level) + ".png";
  std::filesystem::remove(png);
  ASSERT_TRUE(platform::SaveScreenshot(engine, png));

  // The rest looks at the world alone: the interface (its own tests) may cover any part of it.
  services.presentation.renderer->RemoveOverlay(services.presentation.ui);
  engine.StepFrames(1);
  Frame f = Read();
  ASSERT_TRUE(platform::PngWriter::Write(
      std::string(SKYVOLT_BINARY_DIR) + "/render-level-" + std::to_string(level) + "-world.png", f.width, f.height,
      f.rgba));
  auto* scenery = engine.FindObjectOfType<RoadScenery>();
  ASSERT_TRUE(scenery);
  const int era = scenery->CurrentEra();
  const RoadScenery::EraLook& look = RoadScenery::Look(era);

  // The sky: the top of the frame lies between the horizon's colour and the zenith's, and the
  // rows nearer the horizon are closer to the horizon's colour (a gradient, not a flat fill).
  const Color top = f.At(f.width / 2, f.height - 1);
  for (float Color::*ch : {&Color::r, &Color::g, &Color::b}) {
    EXPECT_GE(top.*ch, std::min(look.skyTop.*ch, look.skyHorizon.*ch) - 0.03f);
    EXPECT_LE(top.*ch, std::max(look.skyTop.*ch, look.skyHorizon.*ch) + 0.03f);
  }
  EXPECT_GT(Distance(top, look.skyHorizon), 0.02f) << "the top of the sky is the horizon's colour: no gradient";

  // The ground beside the road, lit by the sun, just off the kerb at a few points ahead (most of
  // them free of props).
  platform::Light* sun = platform::Light::main();
  ASSERT_TRUE(sun);
  const float facing = std::max(0.0f, glm::dot(vec3(0, 1, 0), -glm::normalize(sun->transform().forward())));
  const Color ground = Clamped(glm::vec3(look.ground.vec4()) *
                               (glm::vec3(sun->ambientColor.vec4()) + glm::vec3(sun->color.vec4()) * facing));
  const vec3 plane = engine.FindObjectOfType<MachineCollector>()->transform().position();
  int groundSeen = 0, samples = 0;
  for (float side : {-1.0f, 1.0f})
    for (float dz : {8.0f, 11.0f, 14.0f, 17.0f, 20.0f}) {
      vec3 s = Screen(vec3(side * 5.7f, 0, plane.z + dz));
      ++samples;
      groundSeen += Distance(f.At(int(s.x), int(s.y)), ground) < 0.07f;
    }
  EXPECT_GE(groundSeen, samples / 2) << "the era's ground beside the road";

  // Scenery: the sides of the frame below the horizon are not all ground: props stand there.
  int props = 0, side = 0;
  for (int y = f.height / 3; y < f.height * 3 / 4; y += 4)
    for (int x = 0; x < f.width / 8; x += 2) {
      ++side;
      const Color c = f.At(x, y);
      props += Distance(c, ground) > 0.12f && Distance(c, look.skyHorizon) > 0.08f;
    }
  EXPECT_GT(props, side / 20) << "nothing stands beside the road";

  // The plane's shadow: the road under the plane is darker than the road beside it.
  const vec3 under(plane.x, 0, plane.z - 0.6f);
  const vec3 beside(plane.x + 2.6f, 0, plane.z - 0.6f);
  const vec3 su = Screen(under), sb = Screen(beside);
  EXPECT_LT(Luma(f.At(int(su.x), int(su.y))), 0.85f * Luma(f.At(int(sb.x), int(sb.y))))
      << "no shadow under the plane";

  // A hit on the nearest board ahead: it flashes towards white, then takes its colour back. The
  // board is one the plane's own fire is not hitting (later planes reach far enough to keep the
  // board in their lane flashing): at rest now, and still at rest 20 frames after our hit.
  ADefenderGate* board = nullptr;
  for (ADefenderGate* g : engine.FindObjectsOfType<ADefenderGate>()) {
    const vec3 at = g->transform().position();
    const HitFlash* flash = g->GetComponent<HitFlash>();
    if (at.z > plane.z + 8 && at.z < plane.z + 40 && flash && !flash->flashing() && !flash->resting() &&
        (!board || at.z < board->transform().position().z))
      board = g;
  }
  ASSERT_TRUE(board) << "no board at rest between 8 and 40 m ahead of the plane";
  auto boardPixel = [&](const Frame& frame) {
    // Low on the board, to the left: clear of its texts and emblem.
    const vec3 s = Screen(board->transform().position() + vec3(-0.85f, 0.35f, -0.1f));
    return frame.At(int(s.x), int(s.y));
  };
  const Color before = boardPixel(f);
  board->TakeHit(1);
  engine.StepFrames(1);
  const Color flashed = boardPixel(Read());
  EXPECT_GT(Luma(flashed), Luma(before) + 0.12f) << "the hit board does not flash";
  engine.StepFrames(20);
  ASSERT_FALSE(board->GetComponent<HitFlash>()->flashing()) << "a shot hit the board meanwhile";
  const Color after = boardPixel(Read());
  EXPECT_LT(Distance(after, before), 0.08f) << "the board keeps a tint after its flash";
}

// Level 1 with the first model (primitive era), level 10 with a middle-era plane, level 20 with a
// future one.
INSTANTIATE_TEST_SUITE_P(Levels, GameLook, ::testing::Values(std::pair{1, 0}, std::pair{10, 5}, std::pair{20, 13}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.first); });

}  // namespace
