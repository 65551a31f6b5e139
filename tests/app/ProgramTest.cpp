// Runs the built program as a player or a script would, and checks how it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The status stays -1 when the program could not be started or was ended by a signal.
struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// The env text stands before the program's path, where the shell takes NAME=value words as
// variables for that one command. Both output streams share the pipe, so a test can find a message
// whichever stream carried it.
RunResult RunProgram(const std::string& args, const std::string& env = "") {
  std::string command = env + " " + SKYVOLT_EXE + " " + args + " 2>&1";
  RunResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
  int status = pclose(pipe);
  // Only a normal exit has a code; a crash by signal becomes -1, so it cannot pass as status 0.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// One folder per test process, shared by the tests here and not emptied between them. A test that
// depends on what is stored should use a folder below it, as the level test does.
std::string TempDir() {
  auto dir = std::filesystem::temp_directory_path() / ("skyvolt-app-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace

TEST(Program, HeadlessRunsTheGivenFramesAndExits) {
  RunResult r = RunProgram("--headless --frames 600 --data-dir " + TempDir());
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Program, OffscreenWindowRunsAndExits) {
  // The software GL driver's own allocations are not ours to check (see tests/CMakeLists.txt).
  RunResult r = RunProgram("--frames 30 --data-dir " + TempDir(),
                           "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
  EXPECT_EQ(r.status, 0) << r.output;
}

TEST(Program, WrongFlagPrintsOneLineAndFails) {
  RunResult r = RunProgram("--headless --speed 3");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("--speed"), std::string::npos) << r.output;
  // Counting newlines over both streams together also catches a usage text or log line printed
  // beside the error.
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
}

TEST(Program, HelpListsTheFlags) {
  RunResult r = RunProgram("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* flag : {"--headless", "--frames", "--seed", "--data-dir", "--network", "--resources", "--log"})
    EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
}

TEST(Program, RefusesToStartOnBrokenDesignerData) {
  std::filesystem::path res = std::filesystem::path(TempDir()) / "broken-resources";
  std::filesystem::create_directories(res / "GameData");
  std::FILE* f = std::fopen((res / "GameData" / "GameData.json").c_str(), "w");
  // The array is opened but closed by a brace, so the file exists and can be read but does not
  // parse.
  std::fputs("{ \"planes\": [ }", f);
  std::fclose(f);
  RunResult r = RunProgram("--headless --frames 1 --data-dir " + TempDir() + " --resources " + res.string());
  // The refusal must name the broken file and say that the program will not start, as well as give
  // a failing status.
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("GameData.json"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("will not start"), std::string::npos) << r.output;
}

// Two separate processes: the first stores level 7, the second reads it back with the save
// command, so the value must have reached the disk.
TEST(Program, LevelFlagStoresTheLevelToPlay) {
  std::string dir = TempDir() + "/level-flag";
  RunResult r = RunProgram("--headless --frames 2 --level 7 --data-dir " + dir);
  ASSERT_EQ(r.status, 0) << r.output;
  RunResult saved = RunProgram("save get CurrentLevel --data-dir " + dir);
  EXPECT_EQ(saved.status, 0) << saved.output;
  EXPECT_NE(saved.output.find("7"), std::string::npos) << saved.output;
}

TEST(Program, UnusableDataFolderIsAClearError) {
  // On Linux /proc/version is a file, so no folder can be created below it, whatever rights the
  // test runs with.
  RunResult r = RunProgram("--headless --frames 1 --data-dir /proc/version/x");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("--data-dir"), std::string::npos) << r.output;
}
