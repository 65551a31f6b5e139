#include "data/GameData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    folder.WriteJson("GameData/Board.json", data_tests::ReadJson(kSmall / "GameData/Board.json"));
  }

  std::string previousRoot_;
};

TEST_F(GameDataLoad, InsLoadsTheCatalogueAndTheFilesItNamesOnce) {
  platform::Resources::SetRoot(kSmall.string());
  testing_support::ScopedLogCapture log;
  const GameData* data = GameData::Ins();
  ASSERT_NE(data, nullptr);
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

  platform::Resources::SetRoot("/nonexistent");  // kept for the life of the process
  EXPECT_EQ(GameData::Ins(), data);
}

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
  folder.Write("GameData/GameData.json", "{\n  \"PlaneData\": {\n    \"data\": [,]\n  }\n}\n");
  platform::Resources::SetRoot(folder.str());
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(GameData::Ins(), nullptr);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_THAT(log.errors()[0], ::testing::StartsWith("GameData/GameData.json: (file): malformed JSON at line 3, column 14: "));

  folder.Write("GameData/GameData.json", "[1, 2]");
  EXPECT_EQ(GameData::Load(folder.str()).data, nullptr);
}

TEST_F(GameDataLoad, FaultyFieldsAreNamedAndKeepTheirDefaults) {
  TempFolder folder;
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
  EXPECT_EQ(log.errors(), loaded.problems);
}

TEST_F(GameDataLoad, NamedFilesThatAreBrokenOrOutsideTheRootAreProblems) {
  TempFolder folder;
  CopySmall(folder, [](nlohmann::json& main) {
    main["LeaderboardData"] = "../../Board";
    main["mysteryBoxData"] = "GameData/Boxes";
    main["DroneData"] = 7;
    main.erase("itemProgressionData");
  });
  folder.Write("GameData/Boxes.json", "{\"data\": [}");
  GameData::LoadResult loaded = GameData::Load(folder.str());
  ASSERT_NE(loaded.data, nullptr);
  ASSERT_EQ(loaded.problems.size(), 4u);
  EXPECT_EQ(loaded.problems[0],
            "GameData/GameData.json: DroneData: expected an object or the name of a file, found a whole number");
  EXPECT_EQ(loaded.problems[1],
            "GameData/GameData.json: LeaderboardData: \"../../Board\" is no resources name (it must stay inside "
            "the resources folder)");
  EXPECT_THAT(loaded.problems[2], ::testing::StartsWith("GameData/Boxes.json: (file): malformed JSON at line 1, column 11: "));
  EXPECT_EQ(loaded.problems[3], "GameData/GameData.json: itemProgressionData: missing");
}

}  // namespace
}  // namespace Brinehold::Skyvolt
