// Level spawner: building a whole generated road at scene load (the busiest default level: 13
// objects on the table stretch, 30 pillar rows of 3, marker and end trigger) from the shipped
// templates, the designers' first level file read and placed, and the per-frame cost of that
// road standing idle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "gameplay/LevelLayout.h"
#include "gameplay/LevelSpawner.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "gameplay/interactables/Pillar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace {

using namespace Brinehold::Skyvolt;

std::string ResourcesRoot() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string();
}

template <class T>
void StandIn(const char* path) {
  if (platform::Templates::Has(path)) return;
  platform::Templates::Register(path, [](platform::GameObject& root) {
    auto& box = root.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    root.AddComponent<T>();
  });
}

struct World {
  World() {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    platform::Resources::SetRoot(ResourcesRoot());
    RegisterRoadTemplates();
    RegisterPlayerTemplates();  // the end trigger's display plane
    // Guards and pillars come with their own templates; until those are registered, a box with the
    // defender stands in, so the spawner's own cost is what is measured.
    StandIn<ADefender>("Interactables/Guard");
    StandIn<Pillar>("Interactables/Pillar");
    engine.AddSystem<platform::PhysicsWorld>();
    engine.AddSystem<platform::TweenSystem>();
    Zelk::UserData::SetLevel(9);
  }
  ~World() { platform::Prefs::Install(nullptr); }

  LevelSpawner& Spawner() {
    auto* o = platform::GameObject::Create("LevelSpawner");
    auto& s = o->AddComponent<LevelSpawner>();
    s.SetEnabled(false);
    s.objectsContainer = platform::GameObject::Create("Level", &o->transform());
    s.damageTableMin = s.damageTableMax = 2;
    s.damageTableMoveMin = s.damageTableMoveMax = 2;
    s.fireRateTableMin = s.fireRateTableMax = 2;
    s.fireRateTableMoveMin = s.fireRateTableMoveMax = 2;
    s.guardMin = s.guardMax = 5;
    for (int i = 0; i < 30; ++i) s.pillars.push_back({i % 5, 40 + 40 * i, 10 + 5 * i});
    return s;
  }

  platform::Engine engine;
};

void BM_SpawnGeneratedLevel(benchmark::State& state) {
  World w;
  GameData::Ins();  // the catalogue is read once per process, not per level
  uint64_t seed = 1;
  for (auto _ : state) {
    platform::Random::InitState(seed++);
    LevelSpawner& s = w.Spawner();
    s.SpawnNewLevel();
    benchmark::DoNotOptimize(s.spawned().size());
    state.PauseTiming();
    platform::Object::Destroy(&s.gameObject());
    w.engine.StepFrames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpawnGeneratedLevel)->Unit(benchmark::kMicrosecond);

// The shipped Levels/Level_1.json as every run of level 1 loads it: the file read, parsed (or
// found unchanged since the last load), checked against the templates and its objects placed.
// Not counted: destroying the placed objects (timing paused), the pillar rows the spawner adds.
void BM_LoadLevelFile(benchmark::State& state) {
  World w;
  std::vector<LevelLayout::Placed> placed;
  for (auto _ : state) {
    placed.clear();
    platform::GameObject* level = LevelLayout::LoadAndBuild(1, nullptr, &placed);
    benchmark::DoNotOptimize(level);
    state.PauseTiming();
    if (level) platform::Object::Destroy(level);
    w.engine.StepFrames(1);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(placed.size());
}
BENCHMARK(BM_LoadLevelFile)->Unit(benchmark::kMicrosecond);

void BM_IdleRoadFrame(benchmark::State& state) {
  World w;
  LevelSpawner& s = w.Spawner();
  s.SpawnNewLevel();
  w.engine.StepFrames(2);
  for (auto _ : state) w.engine.StepFrames(1);
  state.counters["objects"] = static_cast<double>(s.spawned().size());
}
BENCHMARK(BM_IdleRoadFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
