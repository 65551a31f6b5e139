// Pool spawn + recycle next to instantiate + destroy of the same shot template. Both loops run a
// frame every 64 objects (destroys take effect at the end of a frame), so frame costs are equal.
#include <benchmark/benchmark.h>

#include "core/PoolManager.h"
#include "core/Poolable.h"
#include "platform/engine/Engine.h"

namespace {

class BenchShot : public Zelk::Poolable {
 public:
  int spawns = 0;
  void OnSpawnCallback() override { ++spawns; }
};

// A shot as the game builds it: a root with the projectile and two visual children.
platform::GameObject& MakeShotTemplate(platform::Engine& engine) {
  platform::GameObject& shot = engine.CreateTemplate("Shot");
  shot.AddComponent<BenchShot>();
  platform::GameObject::Create("Mesh", &shot.transform());
  platform::GameObject::Create("Trail", &shot.transform());
  return shot;
}

void PoolSpawnRecycle(benchmark::State& state) {
  platform::Engine engine;
  platform::GameObject& prefab = MakeShotTemplate(engine);
  Zelk::PoolManager* pools = Zelk::PoolManager::Instance();
  pools->RegisterPool(&prefab, 5);
  int n = 0;
  for (auto _ : state) {
    platform::GameObject* shot = pools->Spawn(&prefab, nullptr, true, glm::vec3(0, 1, n % 100), glm::vec3(1),
                                              glm::quat(1, 0, 0, 0));
    pools->Recycle(shot);
    if (++n % 64 == 0) engine.Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PoolSpawnRecycle);

void InstantiateDestroy(benchmark::State& state) {
  platform::Engine engine;
  platform::GameObject& prefab = MakeShotTemplate(engine);
  int n = 0;
  for (auto _ : state) {
    platform::GameObject* shot =
        platform::Object::Instantiate(prefab, glm::vec3(0, 1, n % 100), glm::quat(1, 0, 0, 0));
    platform::Object::Destroy(shot);
    if (++n % 64 == 0) engine.Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(InstantiateDestroy);

}  // namespace
