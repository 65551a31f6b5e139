// The save: one secure read or write (key enciphered, value enciphered twice-Base64) next to a plain
// key-value read or write, on the in-memory store and on the SQLite file (each write committed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "persistence/UserData.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SqliteStore.h"

namespace {

using Zelk::Core::Data::SecureData;

// A fresh save file in the temp folder for one benchmark, removed afterwards.
class BenchSave {
 public:
  explicit BenchSave(bool sqlite, bool syncEveryWrite = false) {
    if (!sqlite) {
      platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
      return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "skyvolt-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    platform::Prefs::Install(platform::SqliteStore::Open(dir_ + "/save.db", {syncEveryWrite}));
  }
  ~BenchSave() {
    platform::Prefs::Install(nullptr);
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

 private:
  std::string dir_;
};

// The game's save holds a few dozen entries; reads and writes go to one of them.
void FillSave() {
  for (int i = 0; i < 40; ++i) SecureData::SetInt("Entry" + std::to_string(i), i);
  platform::Prefs::Store().SetInt("GDPR", 1);
}

void SecureRead(benchmark::State& state) {
  BenchSave save(state.range(0) != 0);
  FillSave();
  Zelk::UserData::SetCash(12345, false);
  for (auto _ : state) benchmark::DoNotOptimize(Zelk::UserData::CurrentCash());
}

void SecureWrite(benchmark::State& state) {
  BenchSave save(state.range(0) != 0, state.range(1) != 0);
  FillSave();
  int32_t level = 1;
  for (auto _ : state) SecureData::SetInt("CurrentLevel", ++level);
  state.counters["writes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void PlainRead(benchmark::State& state) {
  BenchSave save(state.range(0) != 0);
  FillSave();
  for (auto _ : state) benchmark::DoNotOptimize(platform::Prefs::Store().GetInt("GDPR", 1));
}

void PlainWrite(benchmark::State& state) {
  BenchSave save(state.range(0) != 0, state.range(1) != 0);
  FillSave();
  int32_t count = 0;
  for (auto _ : state) platform::Prefs::Store().SetInt("AdInterShowCount", ++count);
  state.counters["writes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Arguments: store (0 memory, 1 SQLite); for writes also sync (0 committed to the log, 1 fsync each).
BENCHMARK(SecureRead)->ArgName("sqlite")->Arg(0)->Arg(1);
BENCHMARK(PlainRead)->ArgName("sqlite")->Arg(0)->Arg(1);
BENCHMARK(SecureWrite)->ArgNames({"sqlite", "fsync"})->Args({0, 0})->Args({1, 0})->Args({1, 1})->UseRealTime();
BENCHMARK(PlainWrite)->ArgNames({"sqlite", "fsync"})->Args({0, 0})->Args({1, 0})->Args({1, 1})->UseRealTime();

}  // namespace
