/*
 * Converts road-object kinds between enum value and name through one table indexed by value. The
 * range check takes its limit from the table's size, so the table and the enum must grow together,
 * with each name at the position of its number.
 */
#include "data/eInteractObject.h"

#include <array>

namespace Brinehold::Skyvolt {
namespace {

// Indexed by value; every value from 0 to 27 has a name.
constexpr std::array<std::string_view, 28> kNames = {
    "Bullet",      "BulletTable",  "BulletTableGroup", "Bullseye",       "Cash",
    "DamageTable", "DamageTableMoveable", "DecreaseSpeed", "EndTrigger", "FireRateTable",
    "FireRateTableMoveable", "GoalStage", "Guard",     "IncreaseSpeed",  "Pillar",
    "PunchingBag", "ReloadStage",  "Trap",             "TrapMoveable",   "Woodbox",
    "ChainCover",  "WallCover",    "Drone",            "SuperPower",     "DoubleShoot",
    "TripleShoot", "Count",        "Conveyour"};

}  // namespace

std::string_view InteractObjectName(eInteractObject type) {
  int value = static_cast<int>(type);
  // The check comes before the indexing because an enum variable can hold a number that has no
  // enumerator.
  if (!IsInteractObjectValue(value)) return {};
  return kNames[static_cast<std::size_t>(value)];
}

// The comparison is exact, including case: "Guard" gives 12, "guard" gives nothing.
std::optional<eInteractObject> ParseInteractObject(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<eInteractObject>(i);
  return std::nullopt;
}

bool IsInteractObjectValue(int value) { return value >= 0 && value < static_cast<int>(kNames.size()); }

}  // namespace Brinehold::Skyvolt
