// Frame time of a road-like scene: 400 shapes and 100 three-dimensional labels (500 objects) plus
// a small interface, at 540 x 960, under the GL renderer (SDL's offscreen driver when there is no
// display) and under the null renderer (what headless runs pay for gathering a frame).
//
// Then the game itself: the busiest level (the hand-made layout whose road holds the most things to
// draw, counted over every layout) played for 20 seconds from its start, frame by frame, three ways:
// - GL: a window frame on the software GL driver, with the world around the road, the sky, the fog,
//   the shadows and the effects;
// - null, drawing: a back-end that draws nothing but takes what a window frame gathers (scenery and
//   shadows included): the CPU side of a window frame, the game's code without the GL driver;
// - headless: the null back-end as headless runs have it, which leaves out everything decorative.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <sys/resource.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/resources/Resources.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "gameplay/LevelSpawner.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderable.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

std::vector<TextMesh*> BuildScene() {
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform().SetPosition({0, 6, -10});
  cam->transform().LookAt({0, 0, 20});
  GameObject::Create("Sun")->AddComponent<Light>();
  const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Cylinder, PrimitiveShape::Cone,
                                   PrimitiveShape::Sphere};
  for (int i = 0; i < 400; ++i) {
    auto& o = ModelBuilder::CreatePrimitive("Shape" + std::to_string(i), shapes[i % 4],
                                            Color(0.3f + (i % 7) * 0.1f, 0.5f, 0.8f - (i % 5) * 0.1f));
    o.transform().SetPosition({float(i % 5) * 1.5f - 3, 0.5f, float(i / 5) * 2.5f});
  }
  std::vector<TextMesh*> texts;
  for (int i = 0; i < 100; ++i) {
    auto* o = GameObject::Create("Label" + std::to_string(i));
    o->transform().SetPosition({float(i % 2) * 4 - 2, 2, float(i) * 2});
    auto& t = o->AddComponent<TextMesh>();
    t.text = "+" + std::to_string(i * 7);
    t.characterSize = 0.6f;
    texts.push_back(&t);
  }
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 4; ++i) {
    auto* b = GameObject::Create("Button" + std::to_string(i), &canvas->transform());
    auto& r = b->AddComponent<RectTransform>();
    r.anchoredPosition = {0, -600.0f + 200 * i};
    r.sizeDelta = {600, 150};
    b->AddComponent<Image>().color = Color(1, 0.8f, 0.1f);
    b->AddComponent<Button>();
    auto* c = GameObject::Create("Caption", &b->transform());
    c->AddComponent<RectTransform>().Stretch();
    c->AddComponent<Text>().text = "Button " + std::to_string(i);
  }
  return texts;
}

void RunFrames(benchmark::State& state, Engine& engine, std::vector<TextMesh*>& texts) {
  int frame = 0;
  for (auto _ : state) {
    // A few labels change each frame, as hit tables do.
    for (int k = 0; k < 10; ++k) texts[(frame * 10 + k) % texts.size()]->text = "+" + std::to_string(frame + k);
    engine.Step(1.0f / 60);
    ++frame;
  }
  state.counters["items"] = double(engine.GetSystem<Renderer>()->stats().items);
}

void BM_FrameNullRenderer(benchmark::State& state) {
  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(540, 960);
  InstallPresentation(engine, nullptr, PresentationOptions{});
  auto texts = BuildScene();
  engine.StepFrames(2);
  RunFrames(state, engine, texts);
}
BENCHMARK(BM_FrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_FrameGlRenderer(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options;
  options.vsync = false;
  auto window = Window::Open(options);
  if (!window) {
    state.SkipWithError("no GL window");
    return;
  }
  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(window->drawableWidth(), window->drawableHeight());
  PresentationOptions p;
  p.audioDevice = false;
  Presentation installed = InstallPresentation(engine, window.get(), p);
  if (std::string(installed.renderer->backend().name()) != "gl") {
    state.SkipWithError("GL renderer did not start");
    return;
  }
  auto texts = BuildScene();
  engine.StepFrames(2);
  RunFrames(state, engine, texts);
  state.SetLabel(std::to_string(window->drawableWidth()) + "x" + std::to_string(window->drawableHeight()));
}
BENCHMARK(BM_FrameGlRenderer)->Unit(benchmark::kMillisecond);

// --- the game scene -------------------------------------------------------------------------

constexpr int kRunFrames = 20 * 60;   // 20 seconds of a run

// A fresh save on the given level, the shipped data, the run started as the scene loads.
void LoadLevel(Engine& engine, int level) {
  Prefs::Install(std::make_unique<MemoryStore>());
  Zelk::Core::Data::PersistenceSettings::Reset();
  Resources::SetRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string());
  Brinehold::Skyvolt::GameData::SetInstance(nullptr);
  Random::InitState(1);
  Zelk::UserData::SetLevel(level);
  Brinehold::Skyvolt::GameSceneOptions options;
  options.startOnLoad = true;
  Brinehold::Skyvolt::RegisterGameScenes(engine, options);
  engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
}

struct Busiest {
  int level = 1;
  size_t renderables = 0;   // things to draw in the scene once the road is built
  size_t roadObjects = 0;   // what the spawner placed (as --dump-level lists it)
};

// Every hand-made layout (later levels replay them), counted once its road is built.
const Busiest& BusiestLevel() {
  static const Busiest busiest = [] {
    Busiest b;
    int layouts = 1;
    for (int level = 1; level <= layouts; ++level) {
      Engine engine;
      InstallEngineServices(engine, nullptr);
      LoadLevel(engine, level);
      engine.Step(1.0f / 60);
      size_t road = 0;
      for (auto* spawner : engine.FindObjectsOfType<Brinehold::Skyvolt::LevelSpawner>()) {
        layouts = std::max(layouts, spawner->totalCustomLevel);
        road += spawner->spawned().size();
      }
      const size_t renderables = engine.FindObjectsOfType<Renderable>().size();
      if (renderables > b.renderables) b = {level, renderables, road};
    }
    return b;
  }();
  return busiest;
}

// CPU time of every thread of the process (the GL driver rasterises on threads of its own).
double ProcessCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One frame per iteration; the counters: the level, its things to draw, the mean draw items of a
// frame, the worst frame (wall), the CPU time of this thread per frame and that of all threads.
void RunLevel(benchmark::State& state, Engine& engine) {
  Renderer* renderer = engine.GetSystem<Renderer>();
  double worst = 0, items = 0;
  const double cpu0 = ThreadCpuMs(), all0 = ProcessCpuMs();
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    engine.Step(1.0f / 60);
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    items += double(renderer->stats().items);
  }
  const double frames = double(state.iterations());
  state.counters["level"] = BusiestLevel().level;
  state.counters["renderables"] = double(BusiestLevel().renderables);
  state.counters["items"] = items / frames;
  state.counters["worst_ms"] = worst;
  state.counters["cpu_ms"] = (ThreadCpuMs() - cpu0) / frames;
  state.counters["all_threads_cpu_ms"] = (ProcessCpuMs() - all0) / frames;
}

void BM_BusiestLevelHeadless(benchmark::State& state) {
  const int level = BusiestLevel().level;
  Engine engine;
  InstallEngineServices(engine, nullptr);
  LoadLevel(engine, level);
  RunLevel(state, engine);
}
BENCHMARK(BM_BusiestLevelHeadless)->Unit(benchmark::kMicrosecond)->Iterations(kRunFrames);

// Draws nothing, but says it does: the frame gathers what a window frame gathers.
class GatheringBackend : public NullRenderBackend {
 public:
  GatheringBackend() { keepLastFrame = false; }
  bool drawsPixels() const override { return true; }
};

void BM_BusiestLevelNullDrawing(benchmark::State& state) {
  const int level = BusiestLevel().level;
  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(540, 960);
  engine.AddSystem<PhysicsWorld>();
  engine.AddSystem<TweenSystem>();
  engine.AddSystem<Renderer>(std::make_unique<GatheringBackend>());
  InstallEngineServices(engine, nullptr);
  LoadLevel(engine, level);
  RunLevel(state, engine);
}
BENCHMARK(BM_BusiestLevelNullDrawing)->Unit(benchmark::kMicrosecond)->Iterations(kRunFrames);

void BM_BusiestLevelGl(benchmark::State& state) {
  const int level = BusiestLevel().level;
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options;
  options.vsync = false;
  auto window = Window::Open(options);
  if (!window) {
    state.SkipWithError("no GL window");
    return;
  }
  Engine engine;
  PresentationOptions p;
  p.audioDevice = false;
  EngineServices services = InstallEngineServices(engine, window.get(), p);
  if (std::string(services.presentation.renderer->backend().name()) != "gl") {
    state.SkipWithError("GL renderer did not start");
    return;
  }
  LoadLevel(engine, level);
  RunLevel(state, engine);
  state.SetLabel(std::to_string(window->drawableWidth()) + "x" + std::to_string(window->drawableHeight()));
}
BENCHMARK(BM_BusiestLevelGl)->Unit(benchmark::kMillisecond)->Iterations(kRunFrames);

}  // namespace
