// The autoplay driver as a script runs it: whole runs of the shipped levels, one JSON line each.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

namespace {

// A status of -1 means there is no exit code to report: the pipe never opened, or the program
// ended by a signal instead of exiting.
struct Played {
  int status = -1;
  std::vector<std::string> lines;  // standard output, line by line
  std::string errors;              // standard error
};

// A started program; Finish reads what it printed. Two can play at once.
struct Playing {
  // Null when popen failed, which Finish checks for. Otherwise Finish must close it, once for each
  // Start.
  FILE* pipe = nullptr;
  std::string errFile;
};

// Returns as soon as the shell is launched, without waiting for the program, so a caller can start
// a second one before reading the first. The name keeps the error files of two programs apart when
// they share a data folder.
Playing Start(const std::string& args, const std::string& dataDir, const std::string& name) {
  Playing p;
  p.errFile = dataDir + "/" + name + ".err";
  // A shell splits this line and nothing in it is quoted, so dataDir and args must hold no spaces
  // or shell characters. Standard error goes to a file because popen hands back only standard
  // output.
  const std::string command = std::string(SKYVOLT_EXE) + " --headless --autoplay --data-dir " + dataDir + " " + args +
                              " 2>" + p.errFile;
  p.pipe = popen(command.c_str(), "r");
  return p;
}

// Reads to the end of the output before closing, so the program never writes into a closed pipe.
// The pointer is not cleared afterwards, so a Playing can be finished only once.
Played Finish(Playing& playing) {
  Played p;
  if (!playing.pipe) return p;
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), playing.pipe)) > 0) out.append(buffer.data(), n);
  const int status = pclose(playing.pipe);
  // pclose gives a wait status, not an exit code: on Linux an exit with 1 arrives as 256, and
  // WEXITSTATUS turns it back into 1.
  p.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) p.lines.push_back(line);
  // Read only after pclose has waited for the program to end, when its error file is complete.
  std::ifstream err(playing.errFile);
  p.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return p;
}

Played Autoplay(const std::string& args, const std::string& dataDir) {
  Playing playing = Start(args, dataDir, "autoplay");
  return Finish(playing);
}

// The process id keeps test programs running side by side apart, and the name does the same for
// tests within one program. Clearing first matters because process ids are reused, and an old
// folder could still hold a save.
std::string FreshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("skyvolt-autoplay-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// A line without the one field that cannot repeat.
nlohmann::json WithoutWallTime(const std::string& line) {
  nlohmann::json j = nlohmann::json::parse(line);
  j.erase("wallMs");
  return j;
}

}  // namespace

// The first 30 levels (27 hand-made, then three drawn from them), played twice at the same time
// by two processes.
TEST(Autoplay, EveryRunIsAWonRunAndTheSameSeedGivesTheSameLines) {
  constexpr int kRuns = 30;
  const std::string dir = FreshDir("same-seed");
  const std::string args = "--runs " + std::to_string(kRuns) + " --seed 1";
  Playing one = Start(args, dir, "first");
  // Both are started before either is read. While the first is drained, the second's output waits
  // in its own pipe; if that fills up, the second pauses until its Finish reads it.
  Playing two = Start(args, dir, "second");
  Played first = Finish(one);
  Played second = Finish(two);
  ASSERT_EQ(first.status, 0) << first.errors;
  ASSERT_EQ(second.status, 0) << second.errors;
  // The loop below indexes both lists up to kRuns, so the sizes must stop the test here if they
  // are wrong.
  ASSERT_EQ(first.lines.size(), static_cast<size_t>(kRuns)) << first.errors;
  ASSERT_EQ(second.lines.size(), first.lines.size());

  for (int i = 0; i < kRuns; ++i) {
    SCOPED_TRACE(first.lines[i]);
    nlohmann::json run = nlohmann::json::parse(first.lines[i]);
    // Runs and levels count from 1 and the seed rises by one from --seed 1, so i = 0 expects run
    // 1, level 1, seed 1 and i = 29 expects 30 for all three.
    EXPECT_EQ(run["run"], i + 1);
    EXPECT_EQ(run["level"], i + 1);
    EXPECT_EQ(run["seed"], 1 + i);
    EXPECT_EQ(run["win"], true);
    const std::string end = run["end"];
    EXPECT_TRUE(end == "pillar" || end == "endTrigger");
    // The row is null exactly when the run ended at the end trigger; a run that ended on a pillar
    // must name its row.
    EXPECT_EQ(run["row"].is_null(), end == "endTrigger");
    EXPECT_GT(run["shots"].get<int>(), 0);
    EXPECT_GT(run["gameSeconds"].get<double>(), 5.0);
    EXPECT_GE(run["yearEnd"].get<double>(), 1900.0);
    EXPECT_TRUE(run["wallMs"].is_number_integer());
    EXPECT_EQ(WithoutWallTime(first.lines[i]), WithoutWallTime(second.lines[i]));
  }
  // Every hand-made level loaded as it is, and the player's own save was never opened.
  EXPECT_EQ(first.errors.find("not found! Use random level."), std::string::npos) << first.errors;
  EXPECT_EQ(first.errors.find("Levels/Level_"), std::string::npos) << first.errors;
  EXPECT_FALSE(std::filesystem::exists(dir + "/save.db"));
}

TEST(Autoplay, TheSeedNamesTheFirstRunsRandomSource) {
  Played p = Autoplay("--seed 41", FreshDir("seed"));
  ASSERT_EQ(p.status, 0) << p.errors;
  // Without --runs the driver plays a single run.
  ASSERT_EQ(p.lines.size(), 1u);
  nlohmann::json run = nlohmann::json::parse(p.lines[0]);
  EXPECT_EQ(run["seed"], 41);
  EXPECT_EQ(run["level"], 1);
}

TEST(Autoplay, FlagsThatCannotWorkAreRefusedWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const Case cases[] = {
      {{"--autoplay", "--runs", "0"}, "--runs"},
      {{"--autoplay", "--runs", "-2"}, "--runs"},
      {{"--autoplay", "--runs", "many"}, "--runs"},
      {{"--autoplay", "--runs"}, "--runs needs a value"},
      {{"--headless", "--runs", "3"}, "--runs needs --autoplay"},
      {{"--autoplay", "--start"}, "--start"},
  };
  for (const Case& c : cases) {
    // The parser is called directly, so these cases start no program and the refusal comes from
    // the flags alone.
    skyvolt_app::ParseResult r = skyvolt_app::ParseCommandLine(c.args);
    ASSERT_TRUE(r.error) << ::testing::PrintToString(c.args);
    EXPECT_NE(r.error->find(c.mentions), std::string::npos) << *r.error;
    EXPECT_EQ(r.error->find('\n'), std::string::npos) << *r.error;
  }
  // The counterpart of the refused cases: the same flags with a usable count must pass, or a
  // parser that refused everything would satisfy the loop above.
  skyvolt_app::ParseResult ok = skyvolt_app::ParseCommandLine({"--headless", "--autoplay", "--runs", "12"});
  ASSERT_FALSE(ok.error) << *ok.error;
  EXPECT_TRUE(ok.options.autoplay);
  EXPECT_EQ(ok.options.runs, 12);
  // The help says which field of the lines cannot repeat.
  const std::string help = skyvolt_app::HelpText();
  for (const char* word : {"--autoplay", "--runs", "wallMs"}) EXPECT_NE(help.find(word), std::string::npos) << word;
}
