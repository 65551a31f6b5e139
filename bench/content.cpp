// Road content costs: a stretch of shooting guards with their pooled shots in flight, and the
// pillar rows of the end of the run being shot down for their cash.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/interactables/GuardGun.h"
#include "gameplay/interactables/Pillar.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Templates.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/RoadTemplates.h"

using namespace Brinehold::Skyvolt;

namespace {

struct Road {
  Road() {
    GameData::SetInstance(std::make_unique<GameData>());
    RegisterRoadTemplates();
    RegisterContentTemplates();
    engine.RegisterScene(0, "Road", [](platform::Scene&) {});
    engine.LoadSceneImmediate(0);
  }
  ~Road() {
    Zelk::EventDispatcher::Instance()->RemoveAllListener();
    GameData::SetInstance(nullptr);
  }
  platform::GameObject* Place(const char* path, glm::vec3 at) {
    return platform::Object::Instantiate(*platform::Templates::Load(path), at, glm::quat(1, 0, 0, 0));
  }
  platform::Engine engine;
  platform::PhysicsWorld& physics = engine.AddSystem<platform::PhysicsWorld>();
  platform::TweenSystem& tweens = engine.AddSystem<platform::TweenSystem>();
};

}  // namespace

// One frame of a road with N shooting guards (two shots per muzzle, a volley a second each), after
// their fire has settled: the shots come from the pool, fly, break and go back.
static void BM_GuardStretchFrame(benchmark::State& state) {
  Road road;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    platform::GameObject* g = road.Place(kGuardPath, {-2.0f + 2.0f * (i % 3), 0, 20.0f + 4.0f * i});
    auto* gun = g->GetComponent<GuardGun>();
    gun->fireRate = 10;
    gun->fireShot = 2;
  }
  road.engine.StepFrames(1);
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnStartGame());
  road.engine.Advance(3);
  for (auto _ : state) road.engine.Step(1 / 60.0f);
  state.counters["per_guard"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GuardStretchFrame)->Arg(10)->Arg(50);

// Ten rows of three pillars, each hit until it breaks and drops its cash; the counter is the cost
// of one hit (sound, text, punch, and at the end the break and the cash drop).
static void BM_PillarRowsShotDown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<Road>();
    std::vector<Pillar*> pillars;
    for (int row = 0; row < 10; ++row)
      for (int col = 0; col < 3; ++col) {
        auto* p = road->Place(kPillarPath, {-2.3f + 2.3f * col, 0, 10.0f * row})->GetComponent<Pillar>();
        p->SetHealth(40.0f + 40.0f * row);
        p->SetCashBonus(10);
        pillars.push_back(p);
      }
    road->engine.StepFrames(1);
    state.ResumeTiming();
    int hits = 0;
    for (Pillar* p : pillars)
      while (!p->Dead) {
        p->TakeHit(10);
        ++hits;
      }
    road->engine.StepFrames(1);
    state.counters["hits"] = hits;
    state.PauseTiming();
    road.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PillarRowsShotDown)->Unit(benchmark::kMillisecond);
