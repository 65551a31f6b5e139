// Event dispatch: our EventDispatcher next to boost::signals2 with the same listeners and payload.
// Each listener adds the payload's value to its own total, so no call can be optimised away.
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <memory>
#include <vector>

#include "core/EventDispatcher.h"

namespace {

struct OnBenchScore : Zelk::IEventParam {
  int value = 0;
  OnBenchScore() = default;
  explicit OnBenchScore(int v) : value(v) {}
};
struct OnBenchUnheard : Zelk::IEventParam {};

struct Counter {
  long long total = 0;
  void OnScore(const OnBenchScore& e) { total += e.value; }
};

void ZelkDispatch(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  auto* events = Zelk::EventDispatcher::Instance();
  std::vector<Counter> counters(listeners);
  for (Counter& c : counters) events->AddListener<OnBenchScore>(&c, &Counter::OnScore);
  int i = 0;
  for (auto _ : state) events->Dispatch(OnBenchScore(++i));
  benchmark::DoNotOptimize(counters.data());
  events->RemoveListener<OnBenchScore>();
  state.SetItemsProcessed(state.iterations() * listeners);
}
BENCHMARK(ZelkDispatch)->Arg(1)->Arg(4)->Arg(16);

void Signals2Dispatch(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  boost::signals2::signal<void(const OnBenchScore&)> signal;
  std::vector<Counter> counters(listeners);
  for (Counter& c : counters) signal.connect([&c](const OnBenchScore& e) { c.OnScore(e); });
  int i = 0;
  for (auto _ : state) signal(OnBenchScore(++i));
  benchmark::DoNotOptimize(counters.data());
  state.SetItemsProcessed(state.iterations() * listeners);
}
BENCHMARK(Signals2Dispatch)->Arg(1)->Arg(4)->Arg(16);

// Raising an event that nobody listens to.
void ZelkDispatchUnheard(benchmark::State& state) {
  auto* events = Zelk::EventDispatcher::Instance();
  for (auto _ : state) events->Dispatch(OnBenchUnheard());
}
BENCHMARK(ZelkDispatchUnheard);

void Signals2DispatchUnheard(benchmark::State& state) {
  boost::signals2::signal<void(const OnBenchUnheard&)> signal;
  for (auto _ : state) signal(OnBenchUnheard());
}
BENCHMARK(Signals2DispatchUnheard);

}  // namespace
