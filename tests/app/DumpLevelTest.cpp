/*
 * Prints levels through the dump command and checks the JSON lines that come out. Dump points the
 * resources at a folder, drops the loaded game data and then runs the command, so each call starts
 * from the data under its own root. By default that is the shipped resources; CatalogueOnly
 * supplies a copy with just the game data, which forces a generated level. The tests cover
 * repeatability by seed, the contents of a generated and a hand-made level, and a refused level
 * number.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/DumpLevel.h"
#include "data/GameData.h"
#include "platform/resources/Resources.h"

namespace {

// The shipped catalogue without the hand-made levels, so that every level is generated.
std::string CatalogueOnly() {
  namespace fs = std::filesystem;
  // Static, so the copy is made at most once in a process and its destructor deletes it at exit.
  static const struct Folder {
    fs::path path = fs::temp_directory_path() / ("skyvolt_dump_" + std::to_string(::getpid()));
    ~Folder() {
      // The overload that takes an error code reports a failed delete instead of throwing, and an
      // exception leaving a destructor would end the process.
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  } folder;
  const fs::path& root = folder.path;
  if (!fs::exists(root / "GameData")) {
    fs::create_directories(root);
    fs::copy(fs::path(SKYVOLT_SOURCE_DIR) / "resources" / "GameData", root / "GameData", fs::copy_options::recursive);
  }
  return root.string();
}

std::vector<std::string> Dump(int level, uint64_t seed, const std::string& root = SKYVOLT_SOURCE_DIR "/resources") {
  platform::Resources::SetRoot(root);
  // Without this, data loaded under an earlier root could be used for a dump that asked for
  // another one.
  Brinehold::Skyvolt::GameData::SetInstance(nullptr);
  std::ostringstream out, err;
  EXPECT_EQ(skyvolt_app::RunDumpLevel(level, seed, out, err), 0) << err.str();
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DumpLevel, TheSameSeedPrintsTheSameLines) {
  const auto first = Dump(40, 5);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Dump(40, 5), first);
  bool differs = false;
  // Two seeds could happen to give the same level, so up to four (6 to 9) are tried and one
  // difference is enough.
  for (uint64_t seed = 6; seed < 10 && !differs; ++seed) differs = Dump(40, seed) != first;
  EXPECT_TRUE(differs);
}

TEST(DumpLevel, EachLineIsAPlacedObjectWithItsNumbers) {
  int tables = 0, goals = 0, ends = 0;
  for (const auto& line : Dump(1, 3, CatalogueOnly())) {
    const auto j = nlohmann::json::parse(line);
    ASSERT_TRUE(j.contains("kind") && j["position"].is_array() && j["position"].size() == 3) << line;
    const std::string kind = j["kind"];
    // Drone tables are left out, so neither the value and cash fields nor the minimum distance is
    // required of them.
    if (kind.find("Table") != std::string::npos && kind != "DroneTable") {
      ++tables;
      EXPECT_TRUE(j.contains("value") && j.contains("cash")) << line;
      EXPECT_GE(j["position"][2].get<float>(), 73) << "nothing stands on the first stretch: " << line;
    }
    // Each comparison adds 0 or 1, so the totals below prove exactly one goal stage and one end
    // trigger.
    goals += kind == "GoalStage";
    ends += kind == "EndTrigger";
  }
  EXPECT_GE(tables, 4);
  EXPECT_EQ(goals, 1);
  EXPECT_EQ(ends, 1);
}

TEST(DumpLevel, AHandMadeLevelListsWhatItsFilePlaced) {
  const auto lines = Dump(3, 1);
  ASSERT_FALSE(lines.empty());
  // The first line is the level object itself, which shows that the file was loaded and not a
  // generated level.
  EXPECT_EQ(nlohmann::json::parse(lines.front())["kind"], "Level_3");
  int goals = 0;
  for (const auto& line : lines) goals += nlohmann::json::parse(line)["kind"] == "GoalStage";
  EXPECT_EQ(goals, 1) << "a shipped level holds its goal stage";
}

// The error goes to the error stream only, so a script reading the output never takes it for a
// level line.
TEST(DumpLevel, ALevelBelowOneIsAClearError) {
  std::ostringstream out, err;
  EXPECT_EQ(skyvolt_app::RunDumpLevel(0, 1, out, err), 1);
  EXPECT_TRUE(out.str().empty());
  EXPECT_NE(err.str().find("--dump-level"), std::string::npos);
}

}  // namespace
