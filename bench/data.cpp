// Designer catalogue: loading the shipped files once at start-up, validating them, and the linear
// lookups the screens and the road make (a few dozen entries, no index).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/DataValidator.h"
#include "data/GameData.h"

namespace {

using namespace Brinehold::Skyvolt;

// Two parent steps lead from this source file's compile-time path to the project root, so the
// source tree must still be there at run time.
std::string Shipped() { return (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string(); }

// The first call loads the catalogue, in a lookup benchmark's setup and so outside its timed loop;
// the static keeps it alive for the references they hold.
const GameData& Loaded() {
  static GameData::LoadResult loaded = GameData::Load(Shipped());
  return *loaded.data;
}

void BM_GameDataLoad(benchmark::State& state) {
  const std::string root = Shipped();
  for (auto _ : state) {
    // The result dies at the end of each iteration, so the time includes freeing the catalogue.
    GameData::LoadResult loaded = GameData::Load(root);
    benchmark::DoNotOptimize(loaded.data.get());
  }
}
BENCHMARK(BM_GameDataLoad)->Unit(benchmark::kMicrosecond);

void BM_ValidateShippedData(benchmark::State& state) {
  const std::string root = Shipped();
  DataValidator validator;
  for (auto _ : state) benchmark::DoNotOptimize(validator.ValidateResources(root).problems.size());
}
BENCHMARK(BM_ValidateShippedData)->Unit(benchmark::kMicrosecond);

void BM_GetRank(benchmark::State& state) {
  const LeaderboardData& board = Loaded().LeaderboardData;
  int star = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.GetRank(star));
    // 37 shares no factor with 1500, so all values from 0 to 1499 come up before one repeats: 1480
    // is followed by 17.
    star = (star + 37) % 1500;  // ranks from the top of the board to its foot
  }
}
BENCHMARK(BM_GetRank);

void BM_GetDataPlaneYear(benchmark::State& state) {
  const PlaneData& planes = Loaded().PlaneData;
  float year = 1900;
  for (auto _ : state) {
    benchmark::DoNotOptimize(planes.GetDataPlaneYear(year));
    // Steps 1900, 1903 and so on to 2062, the first value past the limit, then starts again.
    year = year >= 2060 ? 1900 : year + 3;
  }
}
BENCHMARK(BM_GetDataPlaneYear);

void BM_GetSpecialSprite(benchmark::State& state) {
  const LevelProgesstionData& progression = Loaded().levelProgesstionData;
  std::string sprite;
  int level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(progression.GetSpecialSprite(level, sprite));
    // Cycles through 1 to 60 and never gives 0: 60 wraps to 1.
    level = level % 60 + 1;
  }
}
BENCHMARK(BM_GetSpecialSprite);

void BM_GetObject(benchmark::State& state) {
  const InteractObjectsData& objects = Loaded().ObjectsData;
  int kind = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(objects.GetObject(static_cast<eInteractObject>(kind)));
    // Keeps the value cast to the enum within 0 to 27.
    kind = (kind + 1) % 28;
  }
}
BENCHMARK(BM_GetObject);

}  // namespace
