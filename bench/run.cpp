// Run benchmarks: the cost of one frame of the game scene (logic and physics) on the busiest level
// as the autopilot plays it, and how much faster than real time whole headless runs play.
//
// Busiest level: of the first 40 levels (27 hand-made, then generated ones), the one whose road
// holds the most live road objects once built (tables, guards, obstacles, pillars, cash). The
// autopilot plays it from the start to the end of the run with a late-career plane (upgrades near
// their bounds, its fire rate held at the catalogue's top, 30 volleys a second): the plane flies down the road, fires, its shots hit tables, guards and pillars, the
// guards fire back. Every frame of the run is timed.
//
// The older figure, one frame of the generator's busiest settings with the plane standing still at
// the start and its 60 shots dying in the open, is kept under its own name
// (BM_RunFrameStandingPlane60Shots): it measures the road standing idle plus shots in flight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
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
#include "scenes/AutoPilot.h"
#include "scenes/GameScenes.h"
#include "gameplay/interactables/AInteractable.h"
#include "gameplay/interactables/ProjectileEnemy.h"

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
  World(uint64_t seed, bool pinBusiest, const GameSceneOptions& options, int level = 1,
        const std::function<void()>& prepareSave = {}) {
    platform::Log::SetQuiet(true);
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(ResourcesRoot());
    platform::Random::InitState(seed);
    if (level > 1) Zelk::UserData::SetLevel(level);
    if (prepareSave) prepareSave();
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

// One frame (1/60 s: the logic, the routines and tweens, and the physics step when one is due) of
// the generator's busiest settings, the plane standing at the start with 60 shots in flight.
static void BM_RunFrameStandingPlane60Shots(benchmark::State& state) {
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
BENCHMARK(BM_RunFrameStandingPlane60Shots)->Iterations(3000)->Unit(benchmark::kMicrosecond);

namespace {

int LiveRoadObjects() {
  int n = 0;
  for (AInteractable* o : AInteractable::All())
    if (o->gameObject().activeInHierarchy() && o->IsInteractEnable()) ++n;
  return n;
}

// The level (1..40) whose road holds the most live road objects at the start.
int BusiestLevel(int* objects) {
  static int level = 0, most = 0;
  if (level == 0)
    for (int l = 1; l <= 40; ++l) {
      World world(1, false, {}, l);
      const int n = LiveRoadObjects();
      if (n > most) most = n, level = l;
    }
  *objects = most;
  return level;
}

// A player well into a career: upgrades bought to near the catalogue's bounds (fire rate 30 a
// second, long range, strong shots) and a later plane model, so the plane's shots fill the road.
void LateCareerSave() {
  Zelk::UserData::SetFireRateAdded(28);
  Zelk::UserData::SetFireRangeAdded(60);
  Zelk::UserData::SetDamageAdded(20);
  Zelk::UserData::SetYearAdded(40);
}

void AddPilot(World& world, bool startsRun) {
  auto& pilot = platform::GameObject::Create("AutoPilot")->AddComponent<AutoPilot>();
  pilot.startsRun = startsRun;
}

}  // namespace

// One frame of the busiest level as the autopilot plays it, over whole runs: each iteration is one
// frame; when a run ends the level is built again (untimed) and played again.
static void BM_RunFrameBusiestLevelPlayed(benchmark::State& state) {
  int objects = 0;
  const int level = BusiestLevel(&objects);
  std::unique_ptr<World> world;
  auto fresh = [&] {
    world.reset();
    world = std::make_unique<World>(7, false, GameSceneOptions{}, level, LateCareerSave);
    AddPilot(*world, true);
  };
  fresh();
  std::vector<double> frameMs;
  double enemyShots = 0, planeShots = 0, colliders = 0;
  int runs = 0;
  for (auto _ : state) {
    auto* tracker = RunStateTracker::Instance();
    const bool running = tracker && (tracker->runState() == eRunState::Running ||
                                     tracker->runState() == eRunState::GoalStretch);
    Clock::time_point t0 = Clock::now();
    world->engine.Step(1.0f / 60.0f);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    state.PauseTiming();
    // The catalogue's top fire rate whatever the run's tables did to it (a new model resets it).
    if (auto* group = world->engine.FindObjectOfType<MachineCollector>())
      if (PlaneCtrl* plane = group->planes[0].get()) plane->data.fireRate = std::max(plane->data.fireRate, 30.0f);
    if (running) {
      frameMs.push_back(ms);
      enemyShots += static_cast<double>(platform::Object::FindObjectsOfType<ProjectileEnemy>().size());
      planeShots += static_cast<double>(platform::Object::FindObjectsOfType<Projectile>().size());
      if (auto* physics = platform::PhysicsWorld::Current())
        colliders = std::max(colliders, static_cast<double>(physics->colliderCount()));
    }
    if (tracker && tracker->runState() == eRunState::Ended) {
      ++runs;
      fresh();
    }
    state.ResumeTiming();
  }
  const double frames = std::max<double>(1, static_cast<double>(frameMs.size()));
  state.counters["level"] = level;
  state.counters["road_objects"] = objects;
  state.counters["max_colliders"] = colliders;
  state.counters["median_ms"] = Percentile(frameMs, 0.5);
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  state.counters["plane_shots_in_flight"] = planeShots / frames;
  state.counters["guard_shots_in_flight"] = enemyShots / frames;
  state.counters["runs_ended"] = runs;
}
BENCHMARK(BM_RunFrameBusiestLevelPlayed)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// A whole run, start to end, steered by the autopilot (its choices every 0.1 s included): the plane
// takes what the pilot aims for and ends at a pillar or at the end trigger. Levels 1..10, seeds
// 100..109. Reports game seconds per wall second. The home and end-of-run screens are not built
// here (see bench_autoplay for the whole command with them).
static void BM_WholeHeadlessRunWithAutopilot(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>(100 + runs, false, GameSceneOptions{true}, 1 + runs % 10);
    AddPilot(*world, false);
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
BENCHMARK(BM_WholeHeadlessRunWithAutopilot)->Iterations(10)->Unit(benchmark::kMillisecond);
