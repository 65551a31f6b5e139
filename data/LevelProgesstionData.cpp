/*
 * Answers which reward picture a level shows and whether an entry of a given type sits at a level.
 * Read fills the two arrays; the lookups derive their maps from them on demand and keep the result
 * in mutable members. Pictures come from joining each entry's type with linkData, while repeating
 * entries are kept aside for levels without a picture of their own. Read also drops the derived
 * maps; code that changes the arrays directly can still get answers from maps already built.
 */
#include "data/LevelProgesstionData.h"

#include <array>

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {
namespace {
// The position is the enum's numeric value, so the order must follow ProgesstionType. The array's
// size is also the limit that IsProgesstionTypeValue checks against.
constexpr std::array<std::string_view, 8> kTypeNames = {
    "None", "Drone", "SuperPower", "DoubleShoot", "TripleShoot", "ShowOfferDrone", "ShowFireShotBtn",
    "ShowFusionBtn"};
}

std::string_view ProgesstionTypeName(ProgesstionType type) {
  int value = static_cast<int>(type);
  return IsProgesstionTypeValue(value) ? kTypeNames[static_cast<std::size_t>(value)] : std::string_view{};
}

std::optional<ProgesstionType> ParseProgesstionType(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == name) return static_cast<ProgesstionType>(i);
  return std::nullopt;
}

bool IsProgesstionTypeValue(int value) { return value >= 0 && value < static_cast<int>(kTypeNames.size()); }

void LevelCustomData::Read(JsonFields& f) {
  f.Int("level", level);
  f.Enum<ProgesstionType>("type", type, &ParseProgesstionType, &IsProgesstionTypeValue);
  f.Bool("SpawnAfterEachLevel", SpawnAfterEachLevel, JsonFields::Need::Optional);
}

void LinkTypeAndImage::Read(JsonFields& f) {
  f.Enum<ProgesstionType>("progessType", progessType, &ParseProgesstionType, &IsProgesstionTypeValue);
  f.String("specialItem", specialItem);
}

void LevelProgesstionData::Read(JsonFields& f) {
  f.Array<LevelCustomData>("data", data, [](JsonFields& e, LevelCustomData& entry) { entry.Read(e); });
  f.Array<LinkTypeAndImage>("linkData", linkData,
                            [](JsonFields& e, LinkTypeAndImage& link) { link.Read(e); });
  dictData.clear();
  dataSpawnEachLevelValue.clear();
  dictDataLevelWithType.reset();
}

void LevelProgesstionData::InitDictData() const {
  dictData.clear();
  dataSpawnEachLevelValue.clear();
  for (const LevelCustomData& entry : data) {
    // Recorded before the filter below, so a repeating entry is kept even when its level already
    // has a picture.
    if (entry.SpawnAfterEachLevel) dataSpawnEachLevelValue.push_back(entry);
    // The first entry that yields a picture wins its level; one that yields none leaves the level
    // open to a later entry.
    if (dictData.count(entry.level) != 0 || entry.type == ProgesstionType::None) continue;
    for (const LinkTypeAndImage& link : linkData) {
      if (link.progessType != entry.type) continue;
      if (entry.level > 0 && !link.specialItem.empty()) dictData[entry.level] = link.specialItem;
      // Only the first link of the type counts, even when it gave no picture.
      break;
    }
  }
}

bool LevelProgesstionData::GetSpecialSprite(int level, std::string& spriteReward) const {
  // An empty map is rebuilt: it costs nothing when the data has no pictures at all.
  if (dictData.empty()) InitDictData();
  spriteReward.clear();
  auto own = dictData.find(level);
  if (own != dictData.end()) {
    spriteReward = own->second;
    return true;
  }
  for (const LevelCustomData& entry : dataSpawnEachLevelValue) {
    // 64-bit so that INT_MIN % -1 (a negative period from a broken file) cannot overflow.
    const bool divides = entry.level == 0 ? level == 0
                                          : static_cast<long long>(level) % entry.level == 0;
    if (!divides) continue;
    auto picture = dictData.find(entry.level);
    // A repeating entry without a picture of its own has nothing to show; a later one may.
    if (picture == dictData.end()) continue;
    spriteReward = picture->second;
    return true;
  }
  return false;
}

const std::map<int, std::string>& LevelProgesstionData::DictData() const {
  if (dictData.empty()) InitDictData();
  return dictData;
}

bool LevelProgesstionData::IsLevelShowOffer(int level, ProgesstionType type) const {
  // The optional tells a map not yet built from one built out of empty data, so the grouping runs
  // once until Read resets it.
  if (!dictDataLevelWithType) {
    dictDataLevelWithType.emplace();
    for (const LevelCustomData& entry : data) (*dictDataLevelWithType)[entry.type].push_back(entry);
  }
  auto it = dictDataLevelWithType->find(type);
  if (it == dictDataLevelWithType->end()) return false;
  for (const LevelCustomData& entry : it->second)
    if (entry.level == level) return true;
  return false;
}

}  // namespace Brinehold::Skyvolt
