// Screen benchmarks: what the game scene's interface costs.
//
// - A frame of the game scene with every screen built (input, physics, tweens, the UI's layout and
//   touch pass, the null renderer with the UI drawn into its frame), with the screens' canvas on and
//   then switched off: the difference is what the screens add to a frame (goal: at most 50 us). Shown
//   at Home, in the run (the in-run display) and on the won screen (the swinging dial). Counters:
//   the frame's vertices and draw items, the active widgets, and layout passes per frame. Home and
//   the run are also taken with the interface not drawn (the headless program's case).
// - The UI's look at its last pass's values when nothing changed, at the same three moments.
// - One layout pass of the interface alone, at the same three moments.
// - A reload of the game scene with all its screens (the next run's load), and the screens' build
//   alone (goal for the reload: at most 10 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/MachineCollector.h"
#include "persistence/PersistenceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InterfaceWrites.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"
#include "scenes/GameScenes.h"
#include "scenes/screens/GameScreens.h"
#include "screens/UICtrl.h"

namespace {

using namespace Brinehold::Skyvolt;

std::string ResourcesRoot() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string();
}

enum class Moment { Home, InRun, WonScreen };

// The game scene headless with the null renderer and the UI, at one moment of a visit. The null
// renderer keeps no copy of the frames it is given unless `keepFrames` (tests read the last frame;
// the copy is the test aid's cost, not the game's).
struct World {
  platform::Engine engine;
  // drawn = false: the UI is not the renderer's overlay, as in the headless program (no renderer
  // at all there): only the UI's own passes lay it out.
  World(Moment moment, bool keepFrames = false, bool drawn = true) {
    platform::Log::SetQuiet(true);
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(ResourcesRoot());
    platform::Random::InitState(5);
    engine.AddSystem<platform::InputSystem>().SetScreenSize(1080, 1920);
    engine.AddSystem<platform::PhysicsWorld>();
    engine.AddSystem<platform::TweenSystem>();
    auto& ui = engine.AddSystem<platform::UISystem>();
    auto backend = std::make_unique<platform::NullRenderBackend>();
    backend->keepLastFrame = keepFrames;
    auto& renderer = engine.AddSystem<platform::Renderer>(std::move(backend));
    if (drawn) renderer.AddOverlay(&ui);
    RegisterGameScenes(engine);
    engine.LoadSceneImmediate(kGameScene);
    engine.Advance(1);
    if (moment == Moment::Home) return;
    platform::UiDriver(engine).Press("HomeUI/Play");
    engine.Advance(0.5f);
    if (moment == Moment::InRun) return;
    if (auto* group = engine.FindObjectOfType<MachineCollector>()) group->EndGame(true);
    engine.Advance(3.5f);
  }
  ~World() { platform::Prefs::Install(nullptr); }
  platform::GameObject* Canvas() { return engine.FindByName("Canvas"); }
};

void Frame(benchmark::State& state, Moment moment, bool screensOn, bool keepFrames = false, bool drawn = true) {
  World world(moment, keepFrames, drawn);
  if (!screensOn)
    if (platform::GameObject* canvas = world.Canvas()) canvas->SetActive(false);
  auto* ui = world.engine.GetSystem<platform::UISystem>();
  const uint64_t passesBefore = ui->passCount();
  for (auto _ : state) world.engine.Step(1 / 60.0f);
  state.counters["passes"] = benchmark::Counter(double(ui->passCount() - passesBefore), benchmark::Counter::kAvgIterations);
  if (auto* r = world.engine.GetSystem<platform::Renderer>()) {
    state.counters["vertices"] = double(r->stats().dynamicVertices);
    state.counters["items"] = double(r->stats().items);
  }
  size_t widgets = 0;
  world.engine.ForEachLoadedObject([&](platform::GameObject& o) {
    if (o.activeInHierarchy() && o.GetComponent<platform::RectTransform>()) ++widgets;
    return true;
  });
  state.counters["widgets"] = double(widgets);
}

}  // namespace

static void BM_FrameHomeScreens(benchmark::State& s) { Frame(s, Moment::Home, true); }
static void BM_FrameHomeScreensOff(benchmark::State& s) { Frame(s, Moment::Home, false); }
static void BM_FrameInRunScreens(benchmark::State& s) { Frame(s, Moment::InRun, true); }
static void BM_FrameInRunScreensOff(benchmark::State& s) { Frame(s, Moment::InRun, false); }
static void BM_FrameWonScreen(benchmark::State& s) { Frame(s, Moment::WonScreen, true); }
static void BM_FrameWonScreenOff(benchmark::State& s) { Frame(s, Moment::WonScreen, false); }
BENCHMARK(BM_FrameHomeScreens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameHomeScreensOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameInRunScreens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameInRunScreensOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWonScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWonScreenOff)->Unit(benchmark::kMicrosecond);

// The Home frame as the headless program runs it today: its null renderer copies every frame it is
// given (the copy grows with the interface's vertices).
static void BM_FrameHomeScreensKeptFrames(benchmark::State& s) { Frame(s, Moment::Home, true, true); }
static void BM_FrameHomeScreensOffKeptFrames(benchmark::State& s) { Frame(s, Moment::Home, false, true); }
BENCHMARK(BM_FrameHomeScreensKeptFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameHomeScreensOffKeptFrames)->Unit(benchmark::kMicrosecond);

// The same frames with the interface not drawn (the headless program's case): the UI lays out
// only when something it reads changed, so a still screen costs its screens' components and the
// UI's look at the values it noted.
static void BM_FrameHomeScreensUndrawn(benchmark::State& s) { Frame(s, Moment::Home, true, false, false); }
static void BM_FrameHomeScreensOffUndrawn(benchmark::State& s) { Frame(s, Moment::Home, false, false, false); }
static void BM_FrameInRunScreensUndrawn(benchmark::State& s) { Frame(s, Moment::InRun, true, false, false); }
static void BM_FrameInRunScreensOffUndrawn(benchmark::State& s) { Frame(s, Moment::InRun, false, false, false); }
BENCHMARK(BM_FrameHomeScreensUndrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameHomeScreensOffUndrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameInRunScreensUndrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameInRunScreensOffUndrawn)->Unit(benchmark::kMicrosecond);

// The UI's check that its last pass still holds, when nothing it reads was written since (what a
// still frame pays instead of a pass, and a widget driver's Refresh()).
static void BM_LayoutCheck(benchmark::State& state) {
  World world(static_cast<Moment>(state.range(0)));
  auto* ui = world.engine.GetSystem<platform::UISystem>();
  ui->Layout();
  const uint64_t passes = ui->passCount();
  for (auto _ : state) benchmark::DoNotOptimize(ui->Refresh());
  if (ui->passCount() != passes) state.SkipWithError("the check laid out again: something changed between calls");
}
BENCHMARK(BM_LayoutCheck)->Arg(int(Moment::Home))->Arg(int(Moment::InRun))->Arg(int(Moment::WonScreen))->Unit(benchmark::kMicrosecond);

// The same check when a value it reads was written and written back (one widget moved and put
// back between checks): the look at the values the last pass noted of the one widget written, and
// no pass. With `everything`, a write that went to no widget's value is added (what the look does
// when the writes since are more than are kept): the look at every widget's values.
static void LayoutLook(benchmark::State& state, bool everything) {
  World world(static_cast<Moment>(state.range(0)));
  auto* ui = world.engine.GetSystem<platform::UISystem>();
  ui->Layout();
  platform::RectTransform* widget = nullptr;
  if (platform::GameObject* canvas = world.Canvas())
    for (size_t i = 0; i < canvas->transform().childCount() && !widget; ++i) {
      platform::GameObject& child = canvas->transform().GetChild(i)->gameObject();
      if (child.activeInHierarchy()) widget = child.GetComponent<platform::RectTransform>();
    }
  if (!widget) {
    state.SkipWithError("no widget shown");
    return;
  }
  ui->Refresh();
  const uint64_t passes = ui->passCount(), looks = ui->lookCount(), narrow = ui->narrowLookCount();
  for (auto _ : state) {
    const glm::vec2 at = widget->anchoredPosition;
    widget->anchoredPosition = at + glm::vec2(1, 0);
    widget->anchoredPosition = at;
    if (everything) platform::InterfaceWrites::Note();
    benchmark::DoNotOptimize(ui->Refresh());
  }
  if (ui->passCount() != passes) state.SkipWithError("the check laid out again: something changed between calls");
  state.counters["looks"] = benchmark::Counter(double(ui->lookCount() - looks), benchmark::Counter::kAvgIterations);
  state.counters["narrow"] = benchmark::Counter(double(ui->narrowLookCount() - narrow), benchmark::Counter::kAvgIterations);
}
static void BM_LayoutLook(benchmark::State& state) { LayoutLook(state, false); }
static void BM_LayoutLookEverything(benchmark::State& state) { LayoutLook(state, true); }
BENCHMARK(BM_LayoutLook)->Arg(int(Moment::Home))->Arg(int(Moment::InRun))->Arg(int(Moment::WonScreen))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutLookEverything)->Arg(int(Moment::Home))->Arg(int(Moment::InRun))->Arg(int(Moment::WonScreen))->Unit(benchmark::kMicrosecond);

// One layout pass of the interface on its own (what the UI runs at the start of a frame, and what
// the autoplay driver and the widget driver ask for before they look where a button is).
static void BM_LayoutPass(benchmark::State& state) {
  World world(static_cast<Moment>(state.range(0)));
  auto* ui = world.engine.GetSystem<platform::UISystem>();
  for (auto _ : state) ui->Layout();
}
BENCHMARK(BM_LayoutPass)->Arg(int(Moment::Home))->Arg(int(Moment::InRun))->Arg(int(Moment::WonScreen))->Unit(benchmark::kMicrosecond);

// The next run's load: the scene reloaded (road, plane group and every screen built) and its first
// frame run.
static void BM_SceneReloadWithScreens(benchmark::State& state) {
  World world(Moment::Home);
  for (auto _ : state) {
    world.engine.ReloadActiveScene();
    world.engine.StepFrames(2);
  }
}
BENCHMARK(BM_SceneReloadWithScreens)->Unit(benchmark::kMillisecond)->Iterations(30);

// The screens alone: the canvas and every screen built into the loaded scene, then removed.
static void BM_BuildGameScreens(benchmark::State& state) {
  World world(Moment::Home);
  if (platform::GameObject* canvas = world.Canvas()) {
    platform::Object::Destroy(canvas);
    world.engine.StepFrames(1);
  }
  for (auto _ : state) {
    UICtrl& ctrl = BuildGameScreens();
    state.PauseTiming();
    platform::Object::Destroy(&ctrl.gameObject());
    world.engine.StepFrames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildGameScreens)->Unit(benchmark::kMillisecond)->Iterations(30);
