// Memory over a long session: autoplay runs one after another in one process, memory read after each
// run's line.
//
//   game heap    bytes live through operator new / new[] whose caller is not in the GL driver
//                (mesa's libraries and the LLVM it compiles shaders with): the game's objects,
//                strings, containers, meshes, texts, and the C++ libraries it uses. This program
//                replaces the global operator new to count them (a 16-byte header per block).
//   driver heap  the same for callers inside the GL driver (llvmpipe's C++ side: LLVM).
//   malloc       all of malloc's bytes in use (mallinfo2: game, driver's C side, SDL, sqlite).
//   RSS          the process's resident memory (VmRSS), driver pages and code included.
//
// BM_HeadlessSession: the headless autoplay (`--headless --autoplay`, logic only), 100 runs.
// BM_WindowSession: the same game scene with every service of a window session (GL renderer on
//   SDL's offscreen driver, the software rasteriser, UI, audio muted), frames of a fixed 1/60 s
//   drawn as fast as they go instead of paced by the wall clock (the same frames, sooner), 30 runs.
// Counters: the figure after run 5 and after the last run, the growth between them (%), the peak.
// SKYVOLT_MEMORY_LINES=1 prints every run's figures to standard error; SKYVOLT_MEMORY_RUNS=N plays N
// runs instead (at least 5).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "persistence/PersistenceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/SdkHost.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"
#include "scenes/StartupScenes.h"

// --- counting operator new ----------------------------------------------------------------------
namespace {

std::atomic<long long> gameLive{0}, driverLive{0};

// Loaded objects (executable and shared libraries), appended as new ones are met; whether each is
// part of the GL driver.
struct Loaded {
  uintptr_t lo, hi;
  bool driver;
};
constexpr int kMaxLoaded = 1024;
Loaded loaded[kMaxLoaded];
std::atomic<int> loadedCount{0};
std::mutex loadedMutex;

bool IsDriver(const char* name) {
  for (const char* part : {"LLVM", "_dri", "gallium", "libGL", "libEGL", "glapi", "libgbm", "libdrm", "swrast"})
    if (std::strstr(name, part)) return true;
  return false;
}

int AddLoaded(dl_phdr_info* info, size_t, void*) {
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
    const uintptr_t lo = info->dlpi_addr + ph.p_vaddr, hi = lo + ph.p_memsz;
    const int n = loadedCount.load(std::memory_order_relaxed);
    bool known = false;
    for (int k = 0; k < n && !known; ++k) known = loaded[k].lo == lo;
    if (known || n >= kMaxLoaded) continue;
    loaded[n] = {lo, hi, info->dlpi_name && IsDriver(info->dlpi_name)};
    loadedCount.store(n + 1, std::memory_order_release);
  }
  return 0;
}

bool CalledFromDriver(const void* caller) {
  const auto at = reinterpret_cast<uintptr_t>(caller);
  for (int pass = 0; pass < 2; ++pass) {
    const int n = loadedCount.load(std::memory_order_acquire);
    for (int k = 0; k < n; ++k)
      if (at >= loaded[k].lo && at < loaded[k].hi) return loaded[k].driver;
    if (pass == 0) {
      std::lock_guard lock(loadedMutex);  // a library loaded since: note it (dl_iterate_phdr takes no heap)
      dl_iterate_phdr(AddLoaded, nullptr);
    }
  }
  return false;
}

struct alignas(16) Header {
  size_t size;
  size_t driver;
};

void* Allocate(size_t size, size_t align, const void* caller, bool nothrow) {
  const size_t head = align > sizeof(Header) ? align : sizeof(Header);
  void* base = align > sizeof(Header) ? std::aligned_alloc(align, (size + head + align - 1) / align * align)
                                      : std::malloc(size + head);
  if (!base) {
    if (nothrow) return nullptr;
    throw std::bad_alloc();
  }
  void* p = static_cast<char*>(base) + head;
  Header* h = static_cast<Header*>(p) - 1;
  h->size = size;
  h->driver = CalledFromDriver(caller);
  (h->driver ? driverLive : gameLive).fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
  return p;
}

void Release(void* p, size_t align) {
  if (!p) return;
  const size_t head = align > sizeof(Header) ? align : sizeof(Header);
  Header* h = static_cast<Header*>(p) - 1;
  (h->driver ? driverLive : gameLive).fetch_sub(static_cast<long long>(h->size), std::memory_order_relaxed);
  std::free(static_cast<char*>(p) - head);
}

}  // namespace

#define CALLER __builtin_return_address(0)
void* operator new(size_t n) { return Allocate(n, 0, CALLER, false); }
void* operator new[](size_t n) { return Allocate(n, 0, CALLER, false); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0, CALLER, true); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Allocate(n, 0, CALLER, true); }
void* operator new(size_t n, std::align_val_t a) { return Allocate(n, static_cast<size_t>(a), CALLER, false); }
void* operator new[](size_t n, std::align_val_t a) { return Allocate(n, static_cast<size_t>(a), CALLER, false); }
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(n, static_cast<size_t>(a), CALLER, true);
}
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return Allocate(n, static_cast<size_t>(a), CALLER, true);
}
void operator delete(void* p) noexcept { Release(p, 0); }
void operator delete[](void* p) noexcept { Release(p, 0); }
void operator delete(void* p, size_t) noexcept { Release(p, 0); }
void operator delete[](void* p, size_t) noexcept { Release(p, 0); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p, 0); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p, 0); }
void operator delete(void* p, std::align_val_t a) noexcept { Release(p, static_cast<size_t>(a)); }
void operator delete[](void* p, std::align_val_t a) noexcept { Release(p, static_cast<size_t>(a)); }
void operator delete(void* p, size_t, std::align_val_t a) noexcept { Release(p, static_cast<size_t>(a)); }
void operator delete[](void* p, size_t, std::align_val_t a) noexcept { Release(p, static_cast<size_t>(a)); }
void operator delete(void* p, std::align_val_t a, const std::nothrow_t&) noexcept { Release(p, static_cast<size_t>(a)); }
void operator delete[](void* p, std::align_val_t a, const std::nothrow_t&) noexcept {
  Release(p, static_cast<size_t>(a));
}

// --- sessions ------------------------------------------------------------------------------------
namespace {

using namespace Brinehold::Skyvolt;

struct Sample {
  double gameMB, driverMB, mallocMB, rssMB;
};

double RssMB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

Sample Now() {
  struct mallinfo2 m = mallinfo2();
  return {gameLive.load() / 1048576.0, driverLive.load() / 1048576.0, (m.uordblks + m.hblkhd) / 1048576.0, RssMB()};
}

// Takes a sample at the end of every line the driver prints (one line per run).
class SamplingBuffer : public std::streambuf {
 public:
  std::vector<Sample> samples;

 protected:
  int overflow(int c) override {
    if (c == '\n') {
      samples.push_back(Now());
      if (std::getenv("SKYVOLT_MEMORY_LINES")) {
        const Sample& s = samples.back();
        std::fprintf(stderr, "run %zu: game heap %.2f MB, driver heap %.2f MB, malloc %.2f MB, RSS %.1f MB\n",
                     samples.size(), s.gameMB, s.driverMB, s.mallocMB, s.rssMB);
      }
    }
    return c;
  }
};

std::string ResourcesRoot() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources").string();
}

std::vector<Sample> Session(bool window, int runs) {
  platform::Log::SetQuiet(true);
  platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
  Zelk::Core::Data::PersistenceSettings::Reset();
  platform::Resources::SetRoot(ResourcesRoot());
  platform::Random::InitState(1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SamplingBuffer sampler;
  {
    std::unique_ptr<platform::Window> win;
    if (window) {
      win = platform::Window::Open({});
      if (!win) return {};
    }
    platform::Engine engine;
    platform::InputSystem* input = nullptr;
    if (window) {
      platform::PresentationOptions presentation;
      presentation.audioDevice = false;
      input = platform::InstallEngineServices(engine, win.get(), presentation).input;
    } else {
      input = &engine.AddSystem<platform::InputSystem>();
      engine.AddSystem<platform::PhysicsWorld>();
      engine.AddSystem<platform::TweenSystem>();
      engine.AddSystem<platform::UISystem>();
    }
    // As the program's autoplay on a fresh save: the SDK records in memory, their last lines only.
    platform::SdkHost::Install(engine, platform::SdkSettings::Load(platform::SdkSettings::DefaultPath()), "",
                               platform::SdkRecord::kKeptLinesUnread);
    RegisterGameScenes(engine, {});
    RegisterStartupScenes(engine);
    BootWithoutLoading();
    engine.LoadSceneImmediate(kGameScene);
    skyvolt_app::AutoplayOptions options;
    options.runs = runs;
    options.seed = 1;
    std::ostream out(&sampler);
    // No window handed to the driver: frames of a fixed 1/60 s, drawn by the engine's renderer.
    skyvolt_app::RunAutoplay(engine, *input, nullptr, options, out);
  }
  platform::Prefs::Install(nullptr);
  return sampler.samples;
}

void Report(benchmark::State& state, const std::vector<Sample>& s, int runs) {
  if (static_cast<int>(s.size()) != runs) {
    state.SkipWithError("the session did not print a line per run");
    return;
  }
  const Sample& at5 = s[4];
  const Sample& last = s.back();
  double peakGame = 0, peakRss = 0;
  for (const Sample& x : s) peakGame = std::max(peakGame, x.gameMB), peakRss = std::max(peakRss, x.rssMB);
  state.counters["heap_run5_MB"] = at5.gameMB;
  state.counters["heap_last_MB"] = last.gameMB;
  state.counters["heap_growth_pct"] = (last.gameMB / at5.gameMB - 1) * 100;
  state.counters["heap_peak_MB"] = peakGame;
  state.counters["driver_heap_last_MB"] = last.driverMB;
  state.counters["malloc_last_MB"] = last.mallocMB;
  state.counters["rss_run5_MB"] = at5.rssMB;
  state.counters["rss_last_MB"] = last.rssMB;
  state.counters["rss_peak_MB"] = peakRss;
  state.counters["runs"] = runs;
}

int Runs(benchmark::State& state) {
  const char* given = std::getenv("SKYVOLT_MEMORY_RUNS");
  return given ? std::max(5, std::atoi(given)) : static_cast<int>(state.range(0));
}

void BM_HeadlessSession(benchmark::State& state) {
  const int runs = Runs(state);
  std::vector<Sample> s;
  for (auto _ : state) s = Session(false, runs);
  Report(state, s, runs);
}
BENCHMARK(BM_HeadlessSession)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WindowSession(benchmark::State& state) {
  const int runs = Runs(state);
  std::vector<Sample> s;
  for (auto _ : state) s = Session(true, runs);
  Report(state, s, runs);
}
BENCHMARK(BM_WindowSession)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
