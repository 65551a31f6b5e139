// The small by-number catalogues: the first entry with the number wins, none gives an empty record.
#include <gtest/gtest.h>

#include "data/DroneData.h"
#include "data/InteractObjectsData.h"
#include "data/ItemProgressionData.h"
#include "data/LevelShowPopUp.h"
#include "data/ProgressionRewardData.h"

namespace Brinehold::Skyvolt {
namespace {

TEST(DroneData, GetDroneInfoTakesTheFirstOfALevelOrAnEmptyRecord) {
  DroneData drones;
  drones.data = {{0, 3, 3, 25, "Drones/Drone_0", "Icons/Drone_0", "Shot"},
                 {1, 5, 4, 28, "Drones/Drone_1", "Icons/Drone_1", "Shot"},
                 {1, 9, 9, 99, "Drones/Drone_1b", "Icons/Drone_1b", "Shot"}};
  // Two rows have level 1, and the search must stop at the first, so Drone_1b never shows.
  EXPECT_EQ(drones.GetDroneInfo(1).model, "Drones/Drone_1");
  DroneInfo none = drones.GetDroneInfo(-1);  // the save's "no drone"
  EXPECT_TRUE(none.model.empty());
  EXPECT_EQ(none.damage, 0);
}

TEST(ItemProgressionData, GetItemProgressionInfoTakesTheFirstOfALevelOrAnEmptyRecord) {
  ItemProgressionData items;
  items.data = {{0, "Leather Cap", "Icons/Cap", 1, 1, 1, 1, 50}, {1, "Goggles", "Icons/Goggles", 2, 2, 2, 2, 34},
                {1, "Scarf", "Icons/Scarf", 3, 3, 3, 3, 25}};
  EXPECT_EQ(items.GetItemProgressionInfo(1).Name, "Goggles");
  // Past the last claimed item the chain holds nothing: no name, no picture, no share.
  ItemProgressionInfo past = items.GetItemProgressionInfo(3);
  EXPECT_EQ(past.Name, "");
  EXPECT_EQ(past.Avatar, "");
  EXPECT_EQ(past.progressAddValue, 0);
}

TEST(ProgressionRewardData, GetItemRewardPrgTakesTheFirstOfAnIndexOrAnEmptyRecord) {
  ProgressionRewardData rewards;
  rewards.data = {{0, "Cap", "Icons/Cap"}, {2, "Scarf", "Icons/Scarf"}, {2, "Other", "Icons/Other"}};
  EXPECT_EQ(rewards.GetItemRewardPrg(2).Name, "Scarf");
  // The index is matched against the row's own number and is not used as a position: position 1
  // holds Scarf, yet no row is numbered 1.
  EXPECT_EQ(rewards.GetItemRewardPrg(1).Name, "");
}

// Here the rule is the reverse of the by-number lookups: the rows fill a map in order, so a later
// row replaces an earlier one of the same kind.
TEST(InteractObjectsData, LaterRowForAKindWinsAndMissingKindsGiveNothing) {
  InteractObjectsData objects;
  objects.Datas = {{eInteractObject::Guard, "Guard_A"},
                   {eInteractObject::Pillar, "Pillar"},
                   {eInteractObject::Guard, "Guard_B"},
                   {eInteractObject::Cash, ""}};
  EXPECT_EQ(objects.GetObject(eInteractObject::Guard), "Guard_B");
  EXPECT_EQ(objects.GetObject(eInteractObject::Pillar), "Pillar");

  // Taken after the lookups above have built the map, so that a lookup which inserted a default
  // entry, as operator[] does, would show up as growth.
  const std::size_t before = objects.DictData().size();
  EXPECT_EQ(objects.GetObject(eInteractObject::Woodbox), std::nullopt);
  EXPECT_EQ(objects.DictData().size(), before);  // asking for a missing kind adds no entry
  EXPECT_EQ(objects.DictData().count(eInteractObject::Woodbox), 0u);
  // A row that names no template is as good as no row.
  EXPECT_EQ(objects.GetObject(eInteractObject::Cash), std::nullopt);
}

TEST(InteractObjectsData, MapIsBuiltOnceAndKept) {
  InteractObjectsData objects;
  objects.Datas = {{eInteractObject::Guard, "Guard_A"}};
  const auto* first = &objects.DictData();
  objects.Datas.push_back({eInteractObject::Guard, "Guard_B"});  // the catalogue is read-only at run time
  EXPECT_EQ(&objects.DictData(), first);
  // A rebuilt map would give Guard_B. The rows must therefore be complete before the first lookup,
  // since later ones are not seen.
  EXPECT_EQ(objects.GetObject(eInteractObject::Guard), "Guard_A");
}

TEST(InteractObjectNames, RoundTripEveryValue) {
  // The values run from 0 to 27 without a gap, the same bounds that are checked below, so a new
  // kind means raising both.
  for (int value = 0; value <= 27; ++value) {
    auto type = static_cast<eInteractObject>(value);
    EXPECT_EQ(ParseInteractObject(InteractObjectName(type)), type) << value;
  }
  // Names are matched exactly as spelled here, so data has to say Conveyour; the usual spelling
  // gives no value.
  EXPECT_EQ(InteractObjectName(eInteractObject::Conveyour), "Conveyour");
  EXPECT_EQ(ParseInteractObject("Conveyor"), std::nullopt);
  EXPECT_FALSE(IsInteractObjectValue(28));
  EXPECT_FALSE(IsInteractObjectValue(-1));
}

TEST(LevelShowPopUp, MysteryBoxEveryIntervalAfterTheFirst) {
  LevelShowPopUp popUp;  // interval 3 by default
  std::vector<int> offered;
  for (int level = 1; level <= 13; ++level)
    if (popUp.IsMysteryBoxLevel(level)) offered.push_back(level);
  // A level is offered when level - 1 is a multiple of the interval and the level is above 1: 4 -
  // 1 = 3, 7 - 1 = 6, and so on up to 13 - 1 = 12.
  EXPECT_EQ(offered, (std::vector<int>{4, 7, 10, 13}));

  popUp.levelShowMysteryBox = 1;
  // With interval 1 a bare remainder test would accept level 1, as 0 % 1 is 0, so the first level
  // needs its own exclusion.
  EXPECT_FALSE(popUp.IsMysteryBoxLevel(1));
  EXPECT_TRUE(popUp.IsMysteryBoxLevel(2));
  // An interval of 0 would mean a division by zero in a remainder test, so zero and negative
  // intervals have to switch the offer off first.
  for (int interval : {0, -2}) {
    popUp.levelShowMysteryBox = interval;
    for (int level : {0, 1, 2, 5}) EXPECT_FALSE(popUp.IsMysteryBoxLevel(level)) << interval << " " << level;
  }
}

}  // namespace
}  // namespace Brinehold::Skyvolt
