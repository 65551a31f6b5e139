// Engine frame costs: the per-component Update call, and building and reloading a scene.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

using namespace platform;

namespace {

class Spinner : public Component {
 public:
  float angle = 0;
  void Update() override { angle += 0.5f; }
};

class Idle : public Component {};

}  // namespace

// One frame with N updating components; the counter reports the cost per component call.
static void BM_UpdatePerComponent(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) GameObject::Create("o")->AddComponent<Spinner>();
  engine.Step(1 / 60.0f);  // run the Starts
  for (auto _ : state) engine.Step(1 / 60.0f);
  // Seconds per component call (shown with an SI prefix: 5n = 5 ns).
  state.counters["per_call"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdatePerComponent)->Arg(10000);

// Components without per-frame hooks must cost nothing per frame.
static void BM_FrameWithIdleComponents(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<Idle>();
  engine.Step(1 / 60.0f);
  for (auto _ : state) engine.Step(1 / 60.0f);
}
BENCHMARK(BM_FrameWithIdleComponents);

// Build a scene of N objects (each with a child and two components), then reload it.
static void BM_SceneBuildAndReload(benchmark::State& state) {
  Engine engine;
  const int n = static_cast<int>(state.range(0));
  engine.RegisterScene(0, "Road", [n](Scene&) {
    for (int i = 0; i < n / 2; ++i) {
      GameObject* o = GameObject::Create("Table");
      o->transform().SetPosition({0, 0, static_cast<float>(i)});
      o->AddComponent<Spinner>();
      GameObject* label = GameObject::Create("Label", &o->transform());
      label->AddComponent<Idle>();
    }
  });
  engine.LoadSceneImmediate(0);
  for (auto _ : state) {
    engine.ReloadActiveScene();
    engine.Step(1 / 60.0f);  // the reload happens at the end of this frame
  }
  state.SetLabel(std::to_string(n) + " objects");
}
BENCHMARK(BM_SceneBuildAndReload)->Arg(2000)->Unit(benchmark::kMillisecond);

// Copying a template of 5 objects and destroying the copy.
static void BM_InstantiateAndDestroy(benchmark::State& state) {
  Engine engine;
  GameObject& tmpl = engine.CreateTemplate("Shot");
  tmpl.AddComponent<Spinner>();
  for (int i = 0; i < 4; ++i) GameObject::Create("Part", &tmpl.transform())->AddComponent<Idle>();
  for (auto _ : state) {
    GameObject* copy = Object::Instantiate(tmpl);
    Object::Destroy(copy);
    engine.Step(1 / 60.0f);
  }
}
BENCHMARK(BM_InstantiateAndDestroy);
