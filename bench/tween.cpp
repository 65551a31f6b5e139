// Cost of one tween update with 5,000 live tweens (the TweenSystem's per-frame phase alone, frames
// of 1/60 s): transform moves on 5,000 objects, plain float tweens through a getter and a setter,
// punches (a kind with its own curve), and 1,000 sequences of 5 moves. Every tween loops forever
// (yoyo) so that the count stays at 5,000 throughout.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

constexpr int kTweens = 5000;

template <class Make>
void Run(benchmark::State& state, Make make) {
  Engine engine;
  TweenSystem& system = engine.AddSystem<TweenSystem>();
  make();
  engine.StepFrames(2);  // every tween started; the clock holds a 1/60 s step
  for (auto _ : state) system.Update();
  state.counters["tweens"] = static_cast<double>(system.activeCount());
  state.counters["per tween"] =
      benchmark::Counter(static_cast<double>(kTweens), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void BM_TweenMoves(benchmark::State& state) {
  Run(state, [] {
    for (int i = 0; i < kTweens; ++i) {
      GameObject* o = GameObject::Create("box");
      DOMove(o->transform(), {i * 0.1f, 1, 5}, 1.0f + (i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo);
    }
  });
}
BENCHMARK(BM_TweenMoves)->Unit(benchmark::kMicrosecond);

void BM_TweenFloats(benchmark::State& state) {
  static std::vector<float> values(kTweens);
  Run(state, [] {
    for (int i = 0; i < kTweens; ++i) {
      float* v = &values[i];
      Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 0.5f + (i % 5) * 0.1f)
          .SetEase(Ease::OutBack)
          .SetLoops(-1, LoopType::Yoyo);
    }
  });
}
BENCHMARK(BM_TweenFloats)->Unit(benchmark::kMicrosecond);

void BM_TweenPunches(benchmark::State& state) {
  Run(state, [] {
    for (int i = 0; i < kTweens; ++i) {
      GameObject* o = GameObject::Create("table");
      DOPunchScale(o->transform(), glm::vec3(0.1f), 0.2f, 10, 1).SetLoops(-1);
    }
  });
}
BENCHMARK(BM_TweenPunches)->Unit(benchmark::kMicrosecond);

void BM_TweenSequences(benchmark::State& state) {
  Run(state, [] {
    for (int i = 0; i < kTweens / 5; ++i) {
      GameObject* o = GameObject::Create("door");
      Sequence s = Tweens::Sequence();
      for (int k = 0; k < 5; ++k) s.Append(DOLocalMoveX(o->transform(), static_cast<float>(k), 0.2f));
      s.SetLoops(-1, LoopType::Yoyo);
    }
  });
}
BENCHMARK(BM_TweenSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
