// The program's launch: headless, the start-up screens lead to the game scene (the loading screen's
// two lines, in order), and without a network the game stays frozen behind the mask; in a window on
// a machine without a sound card, one line says the game runs without sound.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The run-state line the game logs (with --log) when a run begins.
const char* const kRunStarted = "[RunState] Home -> Running";

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

RunResult Skyvolt(const std::string& args, const std::string& env = "") {
  std::string command = env + " " + std::string(SKYVOLT_EXE) + " " + args + " 2>&1";
  RunResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
  int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class StartupProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() /
           ("skyvolt-startup-app-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name()))
              .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string dir;
};

TEST_F(StartupProgram, ALaunchLogsBothLoadingLinesInOrderAndReachesTheGameScene) {
  RunResult r = Skyvolt("--headless --log --start --network online --frames 600 --data-dir " + dir);
  ASSERT_EQ(r.status, 0) << r.output;
  const size_t end = r.output.find("Loading end: asyncProgress=");
  const size_t entered = r.output.find("First splash loading finished. Enter game scene. total loading time=");
  ASSERT_NE(end, std::string::npos) << r.output;
  ASSERT_NE(entered, std::string::npos) << r.output;
  EXPECT_LT(end, entered);
  // --start acted in the game scene: the run began there.
  EXPECT_NE(r.output.find(kRunStarted, entered), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("NO INTERNET"), std::string::npos) << r.output;
}

TEST_F(StartupProgram, OfflineTheGameStaysFrozenBehindTheMask) {
  RunResult r = Skyvolt("--headless --log --start --network offline --frames 600 --data-dir " + dir);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("[InternetChecking] NO INTERNET"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Loading end"), std::string::npos) << "frozen before the loading screen";
  EXPECT_EQ(r.output.find(kRunStarted), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("The network is back"), std::string::npos) << r.output;
}

TEST_F(StartupProgram, WithoutASoundCardOneLineSaysTheGameRunsWithoutSound) {
  if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
  // The software GL driver's own allocations are not ours to check (see tests/CMakeLists.txt).
  RunResult r = Skyvolt("--frames 2 --network online --data-dir " + dir,
                        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa ASAN_OPTIONS=detect_leaks=0");
  ASSERT_EQ(r.status, 0) << r.output;
  size_t lines = 0;
  for (size_t at = r.output.find("the game runs without sound"); at != std::string::npos;
       at = r.output.find("the game runs without sound", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << r.output;
  EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << "the sound library's own lines: " << r.output;
}

}  // namespace
