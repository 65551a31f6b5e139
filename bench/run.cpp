// Run benchmarks: the cost of one frame of the game scene (logic and physics) on the busiest
// generated level with 60 plane shots in flight, and how much faster than real time a whole
// headless run plays.
//
// Busiest level: the generator's count ranges are pinned to their maxima before the spawner runs.
// 60 shots in flight: the plane fires 20-shot volleys three times a second (rate 30), each shot
// living its full second (range 100 m is capped at 1 s); the plane stands still at the start, so
// the shots die in the open before the first table and the count holds steady.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/LevelSpawner.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "gameplay/PlayerCtrl.h"
#include "gameplay/Projectile.h"
#include "gameplay/RunFowardCtrl.h"
#include "gameplay/RunStateTracker.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/GameScenes.h"

namespace {

using namespace Brinehold::Skyvolt;
using Clock = std::chrono::steady_clock;

// The shipped designer data, next to this file's folder.
std::string ResourcesRoot() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string();
}

// A headless game world: empty save, shipped data, fixed seed, the services a headless run uses.
struct World {
  platform::Engine engine;
  World(uint64_t seed, bool pinBusiest, const GameSceneOptions& options) {
    platform::Log::SetQuiet(true);
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(ResourcesRoot());
    platform::Random::InitState(seed);
    engine.AddSystem<platform::InputSystem>().SetScreenSize(1080, 1920);
    engine.AddSystem<platform::PhysicsWorld>();
    engine.AddSystem<platform::TweenSystem>();
    RegisterGameScenes(engine, options);
    engine.LoadSceneImmediate(kGameScene);
    if (pinBusiest)
      if (auto* spawner = engine.FindObjectOfType<LevelSpawner>()) {
        spawner->bulletSingleMin = spawner->bulletSingleMax;
        spawner->bulletTableMin = spawner->bulletTableMax;
        spawner->damageTableMin = spawner->damageTableMax;
        spawner->damageTableMoveMin = spawner->damageTableMoveMax;
        spawner->fireRateTableMin = spawner->fireRateTableMax;
        spawner->fireRateTableMoveMin = spawner->fireRateTableMoveMax;
        spawner->guardMin = spawner->guardMax;
        spawner->roadLengthMin_p2 = spawner->roadLengthMax_p2;
      }
    engine.StepFrames(1);  // first run: the road and the plane are built
  }
  ~World() { platform::Prefs::Install(nullptr); }
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

}  // namespace

// One frame (1/60 s: the logic, the routines and tweens, and the physics step when one is due).
static void BM_RunFrameBusiestLevel60Shots(benchmark::State& state) {
  Zelk::UserData::SetFireRangeAdded(80);
  World world(11, true, {});
  auto* player = world.engine.FindObjectOfType<PlayerCtrl>();
  auto* group = world.engine.FindObjectOfType<MachineCollector>();
  if (!player || !group || !group->planes[0]) {
    state.SkipWithError("the game scene has no plane");
    return;
  }
  player->runForwardCtrl->speed = 0;  // it stays at the start: the shots die before the first table
  PlaneCtrl* plane = group->planes[0].get();
  plane->fireShot = 20;
  plane->data.fireRate = 30;
  plane->data.fireRange = 100;
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnStartGame{});
  world.engine.StepFrames(120);  // two seconds: the flight fills up

  std::vector<double> frameMs;
  double shots = 0;
  for (auto _ : state) {
    Clock::time_point t0 = Clock::now();
    world.engine.Step(1.0f / 60.0f);
    frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    shots += static_cast<double>(platform::Object::FindObjectsOfType<Projectile>().size());
  }
  state.counters["median_ms"] = Percentile(frameMs, 0.5);
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  state.counters["shots_in_flight"] = shots / static_cast<double>(frameMs.size());
  if (auto* physics = platform::PhysicsWorld::Current())
    state.counters["colliders"] = static_cast<double>(physics->colliderCount());
}
BENCHMARK(BM_RunFrameBusiestLevel60Shots)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A whole run, start to end, with no steering: the plane flies down the middle of the road, fires,
// takes what lies in its lane and ends at a pillar or at the end trigger. Reports game seconds per
// wall second.
static void BM_WholeHeadlessRun(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>(100 + runs, false, GameSceneOptions{true});
    state.ResumeTiming();
    const double startGame = world->engine.clock().time;
    Clock::time_point t0 = Clock::now();
    auto* tracker = RunStateTracker::Instance();
    for (int frame = 0; frame < 60 * 600; ++frame) {  // ten minutes of game time at most
      world->engine.Step(1.0f / 60.0f);
      if (tracker && tracker->runState() == eRunState::Ended) break;
    }
    wallSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    gameSeconds += world->engine.clock().time - startGame;
    ++runs;
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_run"] = gameSeconds / runs;
  state.counters["speed_x"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_WholeHeadlessRun)->Iterations(10)->Unit(benchmark::kMillisecond);
