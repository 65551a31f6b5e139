// The data validator command: what it prints and how it exits.
#include "app/ValidateDataCommand.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "platform/resources/Resources.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(SKYVOLT_SOURCE_DIR) / "resources";

struct Outcome {
  int status;
  std::string output;
};

Outcome RunValidate(const std::string& dir, const Brinehold::Skyvolt::KnownNames& names = {}) {
  ::testing::internal::CaptureStdout();
  int status = skyvolt_app::RunValidateData(dir, names);
  return {status, ::testing::internal::GetCapturedStdout()};
}

TEST(ValidateDataCommand, CleanDataPrintsOneSummaryLineAndSucceeds) {
  Outcome r = RunValidate(kShipped.string());
  EXPECT_EQ(r.status, 0) << r.output;
  // The catalogue, the leaderboard it names and the 27 hand-made levels.
  EXPECT_EQ(r.output, "Data valid: 29 files in " + kShipped.string() + ", no problems\n");
  // The same with every template and picture name checked against what the game registers.
  ::testing::internal::CaptureStdout();
  int full = skyvolt_app::RunValidateData(kShipped.string());
  std::string fullOutput = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(full, 0) << fullOutput;
}

TEST(ValidateDataCommand, EachProblemIsOneLineAndTheStatusFails) {
  const fs::path dir = fs::temp_directory_path() / ("skyvolt_validate_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "GameData");
  std::ifstream in(kShipped / "GameData/GameData.json");
  nlohmann::json main = nlohmann::json::parse(in);
  main["levelShowPopUp"]["levelShowMysteryBox"] = 0;
  main["PlaneData"]["data"][0]["fireRange"] = "far";
  std::ofstream(dir / "GameData/GameData.json") << main.dump(2);
  fs::copy_file(kShipped / "GameData/Leaderboard.json", dir / "GameData/Leaderboard.json");

  Outcome r = RunValidate(dir.string());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output,
            "GameData/GameData.json: PlaneData.data[0].fireRange: expected a number, found a string\n"
            "GameData/GameData.json: PlaneData.data[0].fireRange: must be above 0\n"
            "GameData/GameData.json: levelShowPopUp.levelShowMysteryBox: the mystery-box interval must be above 0\n");

  // No data at all, and names the registries do not know, fail the same way.
  fs::remove_all(dir);
  EXPECT_EQ(RunValidate(dir.string()).output, "GameData/GameData.json: (file): missing\n");
  Brinehold::Skyvolt::KnownNames none;
  none.isTemplate = [](std::string_view) { return false; };
  Outcome unknown = RunValidate(kShipped.string(), none);
  EXPECT_EQ(unknown.status, 1);
  EXPECT_THAT(unknown.output, ::testing::HasSubstr("PlaneData.data[0].model3D: unknown object template \"Planes/Plane_0\"\n"));
}

// The full check, as the game and --validate-data run it: each problem of the catalogue and of a
// level file is one line of the report, and none of them comes again as an error in the log (on a
// terminal both land on the screen).
TEST(ValidateDataCommand, EachProblemIsShownOnce) {
  const fs::path dir = fs::temp_directory_path() / ("skyvolt_validate_once_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(kShipped, dir, fs::copy_options::recursive);
  std::ifstream in(kShipped / "GameData/GameData.json");
  nlohmann::json main = nlohmann::json::parse(in);
  main["PlaneData"]["MaxDamage"] = 1e10;
  std::ofstream(dir / "GameData/GameData.json") << main.dump(2);
  std::ofstream(dir / "Levels/Level_3.json")
      << R"({"objects": [{"template": "Interactables/Cash", "fields": {"health": 5}},
                        {"template": "Interactables/GoalStage", "position": [0, 0, 40]}]})";
  const std::string previousRoot = platform::Resources::Root();
  platform::Resources::SetRoot(dir.string());
  Brinehold::Skyvolt::GameData::SetInstance(nullptr);

  testing_support::ScopedLogCapture log;
  const skyvolt_app::DesignerDataReport report = skyvolt_app::CheckDesignerData(dir.string());
  EXPECT_THAT(report.problems,
              ::testing::ElementsAre(
                  "GameData/GameData.json: PlaneData.MaxDamage: out of range for a 32-bit whole number",
                  "Levels/Level_3.json: objects[0].fields.health: \"Interactables/Cash\" has no health (it is no defender)"));
  for (const std::string& line : log.errors())
    EXPECT_THAT(report.problems, ::testing::Not(::testing::Contains(line)));

  Brinehold::Skyvolt::GameData::SetInstance(nullptr);
  platform::Resources::SetRoot(previousRoot);
  fs::remove_all(dir);
}

}  // namespace
