// LevelProgesstionData: which levels carry a special reward (a picture on the level progress strip)
// and at which levels the level generator puts an offer object (the drone table) on the road.
// The lookup maps are built from the arrays on first use and kept.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brinehold::Skyvolt {

class JsonFields;

enum class ProgesstionType : std::int32_t {
  None = 0,
  Drone = 1,
  SuperPower = 2,
  DoubleShoot = 3,
  TripleShoot = 4,
  ShowOfferDrone = 5,
  ShowFireShotBtn = 6,
  ShowFusionBtn = 7,
};

std::string_view ProgesstionTypeName(ProgesstionType type);  // "" for no value
std::optional<ProgesstionType> ParseProgesstionType(std::string_view name);
bool IsProgesstionTypeValue(int value);

struct LevelCustomData {
  int level = 0;                                // level number; for a repeating entry, the period
  ProgesstionType type = ProgesstionType::None;  // what the level carries
  bool SpawnAfterEachLevel = false;             // also every multiple of level (pictures only)

  void Read(JsonFields& fields);
};

struct LinkTypeAndImage {
  ProgesstionType progessType = ProgesstionType::None;
  std::string specialItem;  // picture of that type; "" = none

  void Read(JsonFields& fields);
};

class LevelProgesstionData {
 public:
  std::vector<LevelCustomData> data;       // the level entries
  std::vector<LinkTypeAndImage> linkData;  // picture of each progression type

  // Whether `level` carries a special reward picture, and which: the level's own entry first, then
  // the first repeating entry whose period divides the level (period 0 matches only level 0).
  // A repeating match whose own level has no picture is passed over.
  bool GetSpecialSprite(int level, std::string& spriteReward) const;
  // True when some entry of `type` has exactly `level`; the repeat flag plays no part.
  bool IsLevelShowOffer(int level, ProgesstionType type) const;
  // Level -> picture of the level's own entry (repeating matches not included); built on first use.
  const std::map<int, std::string>& DictData() const;

  void Read(JsonFields& fields);

 private:
  void InitDictData() const;

  mutable std::map<int, std::string> dictData;                   // level -> picture
  mutable std::vector<LevelCustomData> dataSpawnEachLevelValue;  // repeating entries, in order
  mutable std::optional<std::map<ProgesstionType, std::vector<LevelCustomData>>> dictDataLevelWithType;
};

}  // namespace Brinehold::Skyvolt
