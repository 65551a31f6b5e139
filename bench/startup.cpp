// Launch figures: the program is started as a child process, as a player starts it, and timed
// from the spawn.
//   BM_LaunchToExit: exec until the process has ended after `frames` frames (0: start-up and
//     shut-down only; 1: the same plus the first frame drawn, an upper bound of exec -> first frame).
//   BM_LaunchToGameScene: exec until the loading screen logs that it enters the game scene (the
//     scene is shown at the end of that frame); the child is then stopped.
// "window" runs use SDL's offscreen video driver (the software GL driver, no display), "headless"
// runs --headless. Each run gets a fresh data folder (a first launch), removed after it. The program
// sits next to bench/ in the build folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

std::string Program() {
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "skyvolt").string();
}

std::string FreshDataDir() {
  static int n = 0;
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("skyvolt-bench-startup-" + std::to_string(getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

struct Child {
  pid_t pid = -1;
  int err = -1;  // read end of its standard error
};

Child Spawn(std::vector<std::string> args, bool window) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    if (v.rfind("SDL_VIDEODRIVER=", 0) == 0 || v.rfind("SDL_AUDIODRIVER=", 0) == 0) continue;
    env.push_back(v);
  }
  if (window) env.push_back("SDL_VIDEODRIVER=offscreen");
  env.push_back("SDL_AUDIODRIVER=dummy");
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv, envp;
  args.insert(args.begin(), Program());
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  Child child;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  child.err = pipeFds[0];
  return child;
}

// Reads the child's standard error until a line contains `marker` (true) or it ends (false).
bool WaitForLine(const Child& child, const std::string& marker, double maxSeconds) {
  std::string buffer;
  auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
  char chunk[4096];
  while (Clock::now() < deadline) {
    pollfd p{child.err, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    ssize_t n = read(child.err, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    if (buffer.find(marker) != std::string::npos) return true;
  }
  return false;
}

int Reap(Child& child, bool stop) {
  if (stop) kill(child.pid, SIGTERM);
  // Drain what is left so the child never blocks on a full pipe.
  char chunk[4096];
  while (read(child.err, chunk, sizeof chunk) > 0) {
  }
  close(child.err);
  int status = 0;
  waitpid(child.pid, &status, 0);
  return status;
}

void BM_LaunchToExit(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  const int frames = static_cast<int>(state.range(1));
  for (auto _ : state) {
    const std::string dir = FreshDataDir();
    std::vector<std::string> args = {"--frames", std::to_string(frames), "--network", "online", "--data-dir", dir};
    if (!window) args.push_back("--headless");
    auto start = Clock::now();
    Child child = Spawn(args, window);
    if (child.pid < 0) {
      state.SkipWithError("could not start the program");
      return;
    }
    int status = Reap(child, false);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    std::filesystem::remove_all(dir);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program failed");
      return;
    }
  }
  state.SetLabel(std::string(window ? "window" : "headless") + ", frames " + std::to_string(frames));
}
BENCHMARK(BM_LaunchToExit)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_LaunchToGameScene(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  for (auto _ : state) {
    // --log: the loading screen's line is an information line.
    const std::string dir = FreshDataDir();
    std::vector<std::string> args = {"--log", "--network", "online", "--data-dir", dir};
    if (!window) args.push_back("--headless");
    auto start = Clock::now();
    Child child = Spawn(args, window);
    if (child.pid < 0) {
      state.SkipWithError("could not start the program");
      return;
    }
    bool reached = WaitForLine(child, "Enter game scene", 20);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Reap(child, true);
    std::filesystem::remove_all(dir);
    if (!reached) {
      state.SkipWithError("the game scene was not reached within 20 s");
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.SetLabel(window ? "window" : "headless");
}
BENCHMARK(BM_LaunchToGameScene)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
