// Event dispatch: our EventDispatcher next to boost::signals2 with the same listeners and payload,
// signals2 both with its default locking and with a dummy mutex. Ours registers member functions
// (object, &Class::Method), as the game's components do; signals2 gets one lambda slot per listener
// calling the same method. Each listener adds the payload's value to its own total, so no call can
// be optimised away.
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <boost/signals2/dummy_mutex.hpp>
#include <boost/signals2/signal_type.hpp>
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

// boost::signals2 with its default locking (a real mutex taken per call), and with a dummy mutex
// (no locking: the fair comparison for a main-thread-only dispatcher like ours).
using LockedSignal = boost::signals2::signal<void(const OnBenchScore&)>;
using UnlockedSignal = boost::signals2::signal_type<
    void(const OnBenchScore&), boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type;

template <class Signal>
void Signals2Dispatch(benchmark::State& state) {
  const int listeners = static_cast<int>(state.range(0));
  Signal signal;
  std::vector<Counter> counters(listeners);
  for (Counter& c : counters) signal.connect([&c](const OnBenchScore& e) { c.OnScore(e); });
  int i = 0;
  for (auto _ : state) signal(OnBenchScore(++i));
  benchmark::DoNotOptimize(counters.data());
  state.SetItemsProcessed(state.iterations() * listeners);
}
BENCHMARK(Signals2Dispatch<LockedSignal>)->Name("Signals2Dispatch")->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(Signals2Dispatch<UnlockedSignal>)->Name("Signals2DummyMutexDispatch")->Arg(1)->Arg(4)->Arg(16);

// Raising an event that nobody listens to.
void ZelkDispatchUnheard(benchmark::State& state) {
  auto* events = Zelk::EventDispatcher::Instance();
  for (auto _ : state) events->Dispatch(OnBenchUnheard());
}
BENCHMARK(ZelkDispatchUnheard);

template <class Signal>
void Signals2DispatchUnheard(benchmark::State& state) {
  Signal signal;
  for (auto _ : state) signal(OnBenchUnheard());
}
BENCHMARK(Signals2DispatchUnheard<boost::signals2::signal<void(const OnBenchUnheard&)>>)->Name("Signals2DispatchUnheard");
BENCHMARK(Signals2DispatchUnheard<boost::signals2::signal_type<void(const OnBenchUnheard&),
              boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type>)
    ->Name("Signals2DummyMutexDispatchUnheard");

}  // namespace
