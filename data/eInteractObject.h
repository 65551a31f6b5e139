// eInteractObject: the kinds of road objects. The numbers are part of the designer file format
// (a kind may be written by name or by number), so they never change.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Brinehold::Skyvolt {

enum class eInteractObject : std::int32_t {
  Bullet = 0,
  BulletTable = 1,
  BulletTableGroup = 2,
  Bullseye = 3,
  Cash = 4,
  DamageTable = 5,
  DamageTableMoveable = 6,
  DecreaseSpeed = 7,
  EndTrigger = 8,
  FireRateTable = 9,
  FireRateTableMoveable = 10,
  GoalStage = 11,
  Guard = 12,
  IncreaseSpeed = 13,
  Pillar = 14,
  PunchingBag = 15,
  ReloadStage = 16,
  Trap = 17,
  TrapMoveable = 18,
  Woodbox = 19,
  ChainCover = 20,
  WallCover = 21,
  Drone = 22,
  SuperPower = 23,
  DoubleShoot = 24,
  TripleShoot = 25,
  Count = 26,  // the number of kinds before it; no kind itself
  Conveyour = 27,
};

// "Guard" for eInteractObject::Guard; "" for a number that is no value of the enumeration.
std::string_view InteractObjectName(eInteractObject type);
// The kind with that exact name ("Count" included, since it is a value); nothing otherwise.
std::optional<eInteractObject> ParseInteractObject(std::string_view name);
// True for 0..27.
bool IsInteractObjectValue(int value);

}  // namespace Brinehold::Skyvolt
