/*
 * Runs the catalogue loader against real folders: the small fixture in the source tree, or an
 * edited copy in a temp folder. Load takes a root, returns the data together with a list of
 * problems and lets a test inspect both. Ins works on the shared instance and the shared resources
 * root, and writes the problems to the log. Because that state is global, the fixture clears it
 * around each test, and a test must set the root before it calls Ins.
 */
#include "data/GameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/resources/Resources.h"
#include "tests/data/TempFolder.h"
#include "tests/support/LogCapture.h"

namespace Brinehold::Skyvolt {
namespace {

using ::testing::ElementsAre;
using data_tests::TempFolder;

const std::filesystem::path kSmall = std::filesystem::path(SKYVOLT_SOURCE_DIR) / "tests/data/fixtures/small";

// Each test starts with no catalogue loaded and its own resources root; both are put back after.
class GameDataLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = platform::Resources::Root();
    // Ins returns a catalogue that is already loaded, so one left by an earlier test would hide
    // the files of this one.
    GameData::SetInstance(nullptr);
  }
  void TearDown() override {
    GameData::SetInstance(nullptr);
    platform::Resources::SetRoot(previousRoot_);
  }
  // A copy of the small fixture in a temp folder, with its main file changed by `edit`.
  void CopySmall(const TempFolder& folder, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json main = data_tests::ReadJson(kSmall / "GameData/GameData.json");
    edit(main);
    folder.WriteJson("GameData/GameData.json", main);
    // The main file names this one for its leaderboard, so a copy without it would report an extra
    // problem in each test that compares the whole list.
    folder.WriteJson("GameData/Board.json", data_tests::ReadJson(kSmall / "GameData/Board.json"));
  }

  std::string previousRoot_;
};

TEST_F(GameDataLoad, InsLoadsTheCatalogueAndTheFilesItNamesOnce) {
  platform::Resources::SetRoot(kSmall.string());
  testing_support::ScopedLogCapture log;
  const GameData* data = GameData::Ins();
  ASSERT_NE(data, nullptr);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();

  EXPECT_EQ(data->PlaneData.MaxDamage, 250);  // set by the file
  EXPECT_EQ(data->PlaneData.MaxFireRate, 30);  // a new catalogue's default
  EXPECT_EQ(data->PlaneData.FireRateFactor, 10);
  EXPECT_EQ(data->levelShowPopUp.levelShowMysteryBox, 3);
  EXPECT_EQ(data->GetPlane(1).year, 1910);
  EXPECT_EQ(data->GetPlane(2).projectTileModel, "Shot");
  EXPECT_EQ(data->GetInventoryInfo().adsNumber, 5);
  EXPECT_EQ(data->ObjectsData.GetObject(eInteractObject::Pillar), "Pillar");  // kind given by number
  EXPECT_EQ(data->LeaderboardData.GetRank(25), 2);                            // from GameData/Board.json
  EXPECT_EQ(data->LeaderboardData.GetLeagueStar(5).Name, "Rookies");
  EXPECT_TRUE(data->mysteryBoxData.Data()[0].specialReward);
  EXPECT_EQ(data->itemProgressionData.GetItemProgressionInfo(0).Name, "Leather Cap");

  // A second load from this root would fail, so getting the same pointer back shows that the files
  // are not read again.
  platform::Resources::SetRoot("/nonexistent");  // kept for the life of the process
  EXPECT_EQ(GameData::Ins(), data);
}

// A failed load is not remembered: two calls give two errors, and once the files exist the next
// call succeeds without a reset.
TEST_F(GameDataLoad, MissingFileLogsOnEveryAccessAndIsTriedAgain) {
  TempFolder folder;
  platform::Resources::SetRoot(folder.str());
  {
    testing_support::ScopedLogCapture log;
    EXPECT_EQ(GameData::Ins(), nullptr);
    EXPECT_EQ(GameData::Ins(), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre("File not found at path Resources/GameData/GameData",
                                          "File not found at path Resources/GameData/GameData"));
  }
  CopySmall(folder, [](nlohmann::json&) {});
  EXPECT_NE(GameData::Ins(), nullptr);
}

TEST_F(GameDataLoad, MalformedFileGivesNothingAndSaysWhere) {
  TempFolder folder;
  // The stray comma is the fault reported: on the third line, four spaces, the quoted key, the
  // colon, a space and the bracket fill columns 1 to 13, which puts the comma at 14.
  folder.Write("GameData/GameData.json", "{\n  \"PlaneData\": {\n    \"data\": [,]\n  }\n}\n");
  platform::Resources::SetRoot(folder.str());
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(GameData::Ins(), nullptr);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_THAT(log.errors()[0], ::testing::StartsWith("GameData/GameData.json: (file): malformed JSON at line 3, column 14: "));

  // This is valid JSON, but its top level is an array instead of an object, so there is still no
  // catalogue.
  folder.Write("GameData/GameData.json", "[1, 2]");
  EXPECT_EQ(GameData::Load(folder.str()).data, nullptr);
}

TEST_F(GameDataLoad, FaultyFieldsAreNamedAndKeepTheirDefaults) {
  TempFolder folder;
  // Each edit breaks one field in a different way. The misspelled levelShowMystryBox is added
  // beside the correct key, so it is reported as unknown and nothing is reported missing there.
  CopySmall(folder, [](nlohmann::json& main) {
    main["PlaneData"]["MaxDamage"] = 2.5;
    main["PlaneData"]["data"][1]["year"] = "1910";
    main["LeaderboardData"] = "GameData/Nope";
    main["mysteryBoxData"]["data"][0]["amountReward"] = -5;
    main["mysteryBoxData"]["data"][0]["type"] = "Gem";
    main["levelShowPopUp"]["levelShowMystryBox"] = 4;
    main["ObjectsData"]["Datas"][0].erase("Data");
    main["inventoryData"]["data"]["adsNumber"] = 3000000000LL;
  });
  GameData::LoadResult loaded = GameData::Load(folder.str());
  ASSERT_NE(loaded.data, nullptr);
  // ElementsAre fixes the order too, and it is not the order of the edits: ObjectsData is reported
  // before LeaderboardData although it is edited later.
  EXPECT_THAT(loaded.problems,
              ElementsAre("GameData/GameData.json: PlaneData.MaxDamage: expected a whole number, found a number with a fraction",
                          "GameData/GameData.json: PlaneData.data[1].year: expected a number, found a string",
                          "GameData/GameData.json: ObjectsData.Datas[0].Data: missing",
                          "GameData/GameData.json: LeaderboardData: names \"GameData/Nope\", which is missing",
                          "GameData/GameData.json: mysteryBoxData.data[0].type: unknown name \"Gem\"",
                          "GameData/GameData.json: mysteryBoxData.data[0].amountReward: must not be negative",
                          "GameData/GameData.json: levelShowPopUp.levelShowMystryBox: unknown field",
                          "GameData/GameData.json: inventoryData.data.adsNumber: out of range for a 32-bit whole number"));
  const GameData& data = *loaded.data;
  // The value falls back to the default of 500; 2.5 is not rounded, and the fixture's 250 was
  // overwritten by the edit.
  EXPECT_EQ(data.PlaneData.MaxDamage, 500);
  EXPECT_EQ(data.PlaneData.data[1].year, 0);
  EXPECT_EQ(data.PlaneData.data[1].damage, 6);  // the rest of the record is read
  EXPECT_EQ(data.PlaneData.data[2].year, 1920);
  EXPECT_TRUE(data.LeaderboardData.Leaderboard.empty());
  EXPECT_EQ(data.mysteryBoxData.data[0].amountReward, 0u);

  // The game still starts on such a file, with every problem in its log.
  platform::Resources::SetRoot(folder.str());
  testing_support::ScopedLogCapture log;
  EXPECT_NE(GameData::Ins(), nullptr);
  // Ins must log exactly the lines Load returns, in the same order.
  EXPECT_EQ(log.errors(), loaded.problems);
}

// Numbers beyond what their field holds, written as designers type them. A number beyond a double
// cannot even be parsed; the file gives one line saying where, and the game starts without it.
TEST_F(GameDataLoad, NumbersTooLargeAreOneLineEachAndNeverAbort) {
  // The file is edited as text because a parsed JSON value could not hold a number such as 2e308
  // or keep its spelling for the message.
  std::ifstream in(kSmall / "GameData/GameData.json");
  const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Works on a fresh copy and replaces the first match only, so each case differs from the fixture
  // in a single number.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = original;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // The cases separate two stages. 1e39 fits a double but not a float, so parsing succeeds and the
  // field check reports it; 2e308 exceeds a double, so the message carries the number with its
  // line and column. For an unsigned field the sign is reported ahead of the size, which is why
  // -1e19 is "must not be negative".
  const struct {
    std::string from, to, line;
  } cases[] = {
      {"\"MaxDamage\": 250", "\"MaxDamage\": 1e10",
       "GameData/GameData.json: PlaneData.MaxDamage: out of range for a 32-bit whole number"},
      {"\"MaxDamage\": 250", "\"MaxDamage\": -99999999999999999999",
       "GameData/GameData.json: PlaneData.MaxDamage: out of range for a 32-bit whole number"},
      {"\"amountReward\": 100", "\"amountReward\": 18446744073709551616",
       "GameData/GameData.json: mysteryBoxData.data[0].amountReward: out of range for a 32-bit unsigned number"},
      {"\"amountReward\": 100", "\"amountReward\": -1e19",
       "GameData/GameData.json: mysteryBoxData.data[0].amountReward: must not be negative"},
      {"\"year\": 1910", "\"year\": 1e39", "GameData/GameData.json: PlaneData.data[1].year: out of range for a float"},
      {"\"year\": 1910", "\"year\": 2e308",
       "GameData/GameData.json: PlaneData.data[1].year: the number 2e308 is out of range (beyond the largest number, "
       "about 1.8e308) (line 7, column 28)"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Write("GameData/GameData.json", with(c.from, c.to));
    folder.WriteJson("GameData/Board.json", data_tests::ReadJson(kSmall / "GameData/Board.json"));
    EXPECT_THAT(GameData::Load(folder.str()).problems, ElementsAre(c.line)) << c.to;
    // A catalogue loaded by the previous case would be returned as it is, and this case would log
    // nothing.
    GameData::SetInstance(nullptr);
    platform::Resources::SetRoot(folder.str());
    testing_support::ScopedLogCapture log;
    GameData::Ins();
    EXPECT_THAT(log.errors(), ElementsAre(c.line)) << c.to;
  }
  // In a file the catalogue names, the line names that file.
  TempFolder folder;
  folder.Write("GameData/GameData.json", original);
  // The column points at the minus sign of -1e400, the 45th character of this single line.
  folder.Write("GameData/Board.json", "{\"Leaderboard\": [{\"Name\": \"US Ace\", \"Star\": -1e400}]}");
  EXPECT_THAT(GameData::Load(folder.str()).problems,
              ElementsAre("GameData/Board.json: Leaderboard[0].Star: the number -1e400 is out of range (beyond the "
                          "largest number, about 1.8e308) (line 1, column 45)"));
}

TEST_F(GameDataLoad, NamedFilesThatAreBrokenOrOutsideTheRootAreProblems) {
  TempFolder folder;
  // Four ways a section can fail: a name that leaves the root, a name whose file is malformed, a
  // value that is neither object nor name, and no value at all.
  CopySmall(folder, [](nlohmann::json& main) {
    main["LeaderboardData"] = "../../Board";
    main["mysteryBoxData"] = "GameData/Boxes";
    main["DroneData"] = 7;
    main.erase("itemProgressionData");
  });
  folder.Write("GameData/Boxes.json", "{\"data\": [}");
  GameData::LoadResult loaded = GameData::Load(folder.str());
  // A malformed named file costs only its own section, whereas a malformed main file leaves no
  // catalogue.
  ASSERT_NE(loaded.data, nullptr);
  ASSERT_EQ(loaded.problems.size(), 4u);
  EXPECT_EQ(loaded.problems[0],
            "GameData/GameData.json: DroneData: expected an object or the name of a file, found a whole number");
  EXPECT_EQ(loaded.problems[1],
            "GameData/GameData.json: LeaderboardData: \"../../Board\" is no resources name (it must stay inside "
            "the resources folder)");
  // Only the file and position are compared, since the parser's own wording follows them.
  EXPECT_THAT(loaded.problems[2], ::testing::StartsWith("GameData/Boxes.json: (file): malformed JSON at line 1, column 11: "));
  EXPECT_EQ(loaded.problems[3], "GameData/GameData.json: itemProgressionData: missing");
}

}  // namespace
}  // namespace Brinehold::Skyvolt
