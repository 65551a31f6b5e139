// The autoplay driver's career and its starting level, as a designer runs them: the purchases
// between runs, the cash around them, and the level that the screens move on run by run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct Played {
  int status = -1;
  std::vector<std::string> lines;  // standard output, line by line
  std::string errors;              // standard error
};

// A started program; Finish reads what it printed. Two can play at once.
struct Playing {
  FILE* pipe = nullptr;
  std::string errFile;
};

Playing Start(const std::string& args, const std::string& dataDir, const std::string& name) {
  Playing p;
  p.errFile = dataDir + "/" + name + ".err";
  const std::string command = std::string(SKYVOLT_EXE) + " --headless --autoplay --data-dir " + dataDir + " " + args +
                              " 2>" + p.errFile;
  p.pipe = popen(command.c_str(), "r");
  return p;
}

Played Finish(Playing& playing) {
  Played p;
  if (!playing.pipe) return p;
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), playing.pipe)) > 0) out.append(buffer.data(), n);
  const int status = pclose(playing.pipe);
  p.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) p.lines.push_back(line);
  std::ifstream err(playing.errFile);
  p.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return p;
}

Played Autoplay(const std::string& args, const std::string& dataDir) {
  Playing playing = Start(args, dataDir, "autoplay");
  return Finish(playing);
}

std::string FreshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("skyvolt-autoplay-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The value `skyvolt save get KEY` prints for the save in `dataDir` (its last word).
std::string SavedValue(const std::string& dataDir, const std::string& key) {
  const std::string command = std::string(SKYVOLT_EXE) + " save get " + key + " --data-dir " + dataDir + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string out;
  std::array<char, 512> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  std::istringstream words(out);
  std::string word, last;
  while (words >> word) last = word;
  return last;
}

// `skyvolt save set KEY int VALUE` on the save in `dataDir`; its exit status.
int SaveInt(const std::string& dataDir, const std::string& key, int value) {
  const std::string command = std::string(SKYVOLT_EXE) + " save set " + key + " int " + std::to_string(value) +
                              " --data-dir " + dataDir + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(AutoplayCareer, BuysCheapestFirstBetweenRunsAndTheLevelInTheSaveRisesRunByRun) {
  constexpr int kRuns = 3;
  const std::string dir = FreshDir("career");
  Played p = Autoplay("--career --runs " + std::to_string(kRuns) + " --seed 1", dir);
  ASSERT_EQ(p.status, 0) << p.errors;
  ASSERT_EQ(p.lines.size(), static_cast<size_t>(kRuns)) << p.errors;
  int bought = 0;
  uint64_t lastCashEnd = 0;
  for (int i = 0; i < kRuns; ++i) {
    SCOPED_TRACE(p.lines[i]);
    nlohmann::json run = nlohmann::json::parse(p.lines[i]);
    EXPECT_EQ(run["level"], i + 1);
    EXPECT_EQ(run["win"], true);
    ASSERT_TRUE(run["purchases"].is_array());
    // The cash a visit starts with is what the last one ended with.
    if (i > 0) EXPECT_EQ(run["cashStart"].get<uint64_t>(), lastCashEnd);
    uint64_t previousHomePrice = 0;
    for (const auto& buy : run["purchases"]) {
      const uint64_t before = buy["cashBefore"], after = buy["cashAfter"], price = buy["price"];
      if (buy["pay"] == "cash") {
        EXPECT_LE(price, before);
        EXPECT_EQ(after, before - price) << buy.dump();
        ++bought;
      }
      if (buy["at"] == "home" && buy["pay"] == "cash") {
        EXPECT_GE(price, previousHomePrice) << "cheapest first";
        previousHomePrice = price;
      }
    }
    lastCashEnd = run["cashEnd"];
  }
  EXPECT_GT(bought, 0) << "the runs' cash buys upgrades";
  // The career's save is the data folder's, its level moved on once per won run.
  EXPECT_TRUE(std::filesystem::exists(dir + "/save.db"));
  EXPECT_EQ(SavedValue(dir, "CurrentLevel"), std::to_string(kRuns + 1));
}

TEST(AutoplayCareer, TheLevelFlagNamesTheFirstRunsLevel) {
  Played p = Autoplay("--level 5 --runs 2 --seed 3", FreshDir("level"));
  ASSERT_EQ(p.status, 0) << p.errors;
  ASSERT_EQ(p.lines.size(), 2u) << p.errors;
  EXPECT_EQ(nlohmann::json::parse(p.lines[0])["level"], 5);
  EXPECT_EQ(nlohmann::json::parse(p.lines[1])["level"], 6);
  EXPECT_FALSE(nlohmann::json::parse(p.lines[0]).contains("purchases"));
}

// A player who reached the next model's year in a run but still flies the first one: the career
// goes to the hangar for an unlock video, back home through the tab bar (a banner shows by then),
// and still plays the visit's run.
TEST(AutoplayCareer, AVisitToTheHangarComesBackHomeAndPlaysItsRun) {
  const std::string dir = FreshDir("hangar");
  ASSERT_EQ(SaveInt(dir, "HighestNumberYearInGame", 1935), 0);
  Played p = Autoplay("--career --level 8 --runs 2 --seed 1", dir);
  ASSERT_EQ(p.status, 0) << p.errors;
  ASSERT_EQ(p.lines.size(), 2u) << p.errors;
  bool visited = false;
  for (const std::string& line : p.lines) {
    SCOPED_TRACE(line);
    nlohmann::json run = nlohmann::json::parse(line);
    EXPECT_EQ(run["win"], true);
    EXPECT_FALSE(run.contains("stuck"));
    EXPECT_GT(run["gameSeconds"].get<double>(), 0) << "the visit played its run";
    const auto& screens = run["screens"];
    const auto hangar = std::find(screens.begin(), screens.end(), "InventoryUI");
    if (hangar == screens.end()) continue;
    visited = true;
    EXPECT_LT(hangar - screens.begin(), std::find(screens.begin(), screens.end(), "InGameUI") - screens.begin())
        << "the hangar before the run";
  }
  EXPECT_TRUE(visited) << "a hangar visit";
}
