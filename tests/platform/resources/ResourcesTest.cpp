/*
 * Checks how JSON files are found by name, parsed and refused, using real files in a temporary
 * folder. The fixture points the process-wide root at that folder; each test writes its files,
 * loads them, and compares both the result and the captured log. A missing file is a quiet empty
 * result, while a malformed file or a refused name gives exactly one error line. LoadJsonFrom
 * takes its root as an argument and hands the error to the caller, so the log stays empty.
 */
#include "platform/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// A resources root of its own under the system's temp folder, removed afterwards; the previous
// root is restored so other tests see what they set.
class ResourcesRoot : public ::testing::Test {
 protected:
  // Process id and test name make the folder unique, so test processes running side by side do not
  // disturb each other. Leftovers under the same name are cleared first, and the old root is read
  // before it is replaced.
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("skyvolt_resources_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    root_ = base_ / "root";
    fs::remove_all(base_);
    fs::create_directories(root_);
    previous_ = platform::Resources::Root();
    platform::Resources::SetRoot(root_.string());
  }
  void TearDown() override {
    platform::Resources::SetRoot(previous_);
    fs::remove_all(base_);
  }
  // The temporary stream closes at the end of its statement, so the file can be loaded at once.
  // Binary mode writes the bytes unchanged, which keeps the expected line and column numbers
  // exact.
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Parent of the root: tests can put files here that lie outside the root but are still removed
  // by TearDown.
  fs::path base_;
  fs::path root_;
  std::string previous_;
};

TEST_F(ResourcesRoot, LoadsTheJsonFileOfAName) {
  Write(root_ / "GameData" / "GameData.json", R"({"PlaneData": {"MaxDamage": 500}})");
  testing_support::ScopedLogCapture log;
  std::optional<nlohmann::json> json = platform::Resources::LoadJson("GameData/GameData");
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["PlaneData"]["MaxDamage"], 500);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesRoot, MissingFileGivesNothingAndLogsNothing) {
  testing_support::ScopedLogCapture log;
  EXPECT_FALSE(platform::Resources::LoadJson("Levels/Level_99").has_value());
  // A folder of that name is no file either.
  fs::create_directories(root_ / "Levels" / "Level_98.json");
  EXPECT_FALSE(platform::Resources::LoadJson("Levels/Level_98").has_value());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesRoot, MalformedFileLogsOneLineWithFileLineAndColumn) {
  Write(root_ / "GameData" / "Broken.json", "{\n  \"a\": 1,\n  \"b\": ,\n}\n");
  testing_support::ScopedLogCapture log;
  EXPECT_FALSE(platform::Resources::LoadJson("GameData/Broken").has_value());
  ASSERT_EQ(log.errors().size(), 1u);
  const std::string line = log.errors()[0];
  EXPECT_NE(line.find("GameData/Broken.json"), std::string::npos) << line;
  // In the third line two spaces, "b" with its quotes, the colon and a space fill columns 1 to 7,
  // so the stray comma is at column 8.
  EXPECT_NE(line.find("line 3, column 8"), std::string::npos) << line;
}

// A file of no bytes does exist, so it counts as malformed and is logged, unlike a missing one.
TEST_F(ResourcesRoot, EmptyFileIsMalformedAtItsStart) {
  Write(root_ / "Empty.json", "");
  testing_support::ScopedLogCapture log;
  EXPECT_FALSE(platform::Resources::LoadJson("Empty").has_value());
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("line 1, column 1"), std::string::npos) << log.errors()[0];
}

TEST_F(ResourcesRoot, RefusesNamesThatLeaveTheRoot) {
  // A real file beside the root, reachable only by escaping it.
  Write(base_ / "secret.json", R"({"secret": true})");
  Write(root_ / "Levels" / "Level_1.json", R"({"ok": true})");
  // Some of these would still lead to a file inside the root, such as Levels//Level_1. They are
  // refused for how they are written, not for where they end.
  const std::string refused[] = {"../secret",       "Levels/../../secret", "/etc/passwd", (base_ / "secret").string(),
                                  "Levels//Level_1", "",                    "Levels\\Level_1", "./Levels/Level_1",
                                  "C:/Windows/win",  "Levels/Level_1/.."};
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    testing_support::ScopedLogCapture log;
    EXPECT_FALSE(platform::Resources::IsValidPath(name));
    EXPECT_FALSE(platform::Resources::LoadJson(name).has_value());
    // One line for both calls together, so a refused name is not reported twice.
    EXPECT_EQ(log.errors().size(), 1u);
  }
  // The plain name loads, so the variants above did not fail for want of the file.
  EXPECT_TRUE(platform::Resources::IsValidPath("Levels/Level_1"));
  EXPECT_TRUE(platform::Resources::LoadJson("Levels/Level_1").has_value());
}

TEST_F(ResourcesRoot, LoadFromAnotherRootReportsInsteadOfLogging) {
  using Kind = platform::Resources::LoadError::Kind;
  // The second line holds a two-byte character: columns count characters, not bytes.
  Write(base_ / "other" / "Bad.json", "{\n\"Zo\u00eb\": [1, }");
  platform::Resources::LoadError error;
  testing_support::ScopedLogCapture log;
  EXPECT_FALSE(platform::Resources::LoadJsonFrom((base_ / "other").string(), "Missing", &error).has_value());
  EXPECT_EQ(error.kind, Kind::Missing);
  EXPECT_EQ(error.message, "");
  EXPECT_FALSE(platform::Resources::LoadJsonFrom((base_ / "other").string(), "Bad", &error).has_value());
  EXPECT_EQ(error.kind, Kind::Malformed);
  EXPECT_EQ(error.file, "Bad.json");
  EXPECT_EQ(error.line, 2u);
  // The quoted name takes columns 1 to 5, the closing brace comes at 12. Counted in bytes it would
  // be 13.
  EXPECT_EQ(error.column, 12u);
  EXPECT_FALSE(platform::Resources::LoadJsonFrom((base_ / "other").string(), "../Bad", &error).has_value());
  EXPECT_EQ(error.kind, Kind::Refused);
  // The message-only form carries the line LoadJson would log.
  std::string message = "stale";
  // The old text must be cleared when the file is missing, or a caller would take it for an error.
  EXPECT_FALSE(platform::Resources::LoadJsonFrom((base_ / "other").string(), "Missing", &message).has_value());
  EXPECT_EQ(message, "");
  EXPECT_FALSE(platform::Resources::LoadJsonFrom((base_ / "other").string(), "Bad", &message).has_value());
  // rfind from position 0 tests how the message begins. The parser's own wording after it is left
  // open.
  EXPECT_EQ(message.rfind("Resources: Bad.json: malformed JSON at line 2, column 12: ", 0), 0u) << message;
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
