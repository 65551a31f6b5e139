// GameData: the designers' catalogue, read from the resources file "GameData/GameData" once and
// kept for the life of the process. The code never changes it; it only looks values up.
//
// File format: one JSON object with one field per sub-catalogue (the names below). Each field holds
// the sub-catalogue itself, or the resources name of a file that holds it ("GameData/Leaderboard"),
// so long lists can live in files of their own. Pictures and object templates are names.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DroneData.h"
#include "data/InteractObjectsData.h"
#include "data/InventoryData.h"
#include "data/ItemProgressionData.h"
#include "data/LeaderboardData.h"
#include "data/LevelProgesstionData.h"
#include "data/LevelShowOfferStartGame.h"
#include "data/LevelShowPopUp.h"
#include "data/MysteryBoxData.h"
#include "data/PlaneData.h"
#include "data/ProgressionRewardData.h"

namespace Brinehold::Skyvolt {

class GameData {
 public:
  ::Brinehold::Skyvolt::DroneData DroneData;
  ::Brinehold::Skyvolt::PlaneData PlaneData;
  InteractObjectsData ObjectsData;
  ::Brinehold::Skyvolt::LeaderboardData LeaderboardData;
  LevelProgesstionData levelProgesstionData;
  MysteryBoxData mysteryBoxData;
  LevelShowPopUp levelShowPopUp;
  ProgressionRewardData progressionRewardData;
  InventoryData inventoryData;
  LevelShowOfferStartGame levelShowOfferStartData;
  ItemProgressionData itemProgressionData;

  static constexpr const char* kPath = "GameData/GameData";

  // The catalogue, loaded from the resources folder on first use. When the file is missing, logs
  // "File not found at path Resources/GameData/GameData" and gives nullptr; a malformed file logs
  // where it breaks and gives nullptr; the next call tries again. Faulty fields (wrong type, missing)
  // are logged one line each and keep their defaults: the game runs, the validator names them.
  static const GameData* Ins();
  // Replaces the loaded catalogue (tests, tools); nullptr makes the next Ins() load again.
  static void SetInstance(std::unique_ptr<GameData> data);

  PlaneInfo GetPlane(int level) const { return PlaneData.GetPlaneInfo(level); }
  ItemRewardPrg GetItemRewardPrg(int itemIdx) const { return progressionRewardData.GetItemRewardPrg(itemIdx); }
  InventoryInfo GetInventoryInfo() const { return inventoryData.data; }

  // Where a sub-catalogue came from: its file and the field path of its object inside that file
  // ("" when the file holds just the catalogue).
  struct Source {
    std::string file;
    std::string path;
  };

  struct LoadResult {
    std::unique_ptr<GameData> data;     // nullptr when the main file is missing or malformed
    bool missing = false;               // the main file does not exist
    std::vector<std::string> problems;  // "file: field: problem", in file order
    std::vector<std::string> files;     // every file read, main file first
    std::map<std::string, Source> sources;  // sub-catalogue field name -> where it was read
  };
  // Reads the catalogue from the resources folder `root` without logging.
  static LoadResult Load(const std::string& root);
};

}  // namespace Brinehold::Skyvolt
