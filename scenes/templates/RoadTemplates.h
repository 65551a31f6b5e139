// The road's object templates, by the catalogue's resources paths ("Interactables/<Kind>"):
// upgrade tables and their moving variants, the drone and double-plane tables, money, day and
// month tables, a two-table group, cash pickups, the goal stage and the end trigger. Every look is
// procedural: green and red boards carrying their value in big 3D text, a distinct emblem per kind.
#pragma once

namespace Brinehold::Skyvolt {

// Paths of the road templates (the catalogue's names for the spawner's kinds, and extra kinds for
// hand-made layouts).
constexpr const char* kDamageTablePath = "Interactables/DamageTable";
constexpr const char* kDamageTableMoveablePath = "Interactables/DamageTableMoveable";
constexpr const char* kFireRateTablePath = "Interactables/FireRateTable";
constexpr const char* kFireRateTableMoveablePath = "Interactables/FireRateTableMoveable";
constexpr const char* kFireRangeTablePath = "Interactables/FireRangeTable";
constexpr const char* kYearTablePath = "Interactables/YearTable";
constexpr const char* kDayTablePath = "Interactables/DayTable";
constexpr const char* kMonthTablePath = "Interactables/MonthTable";
constexpr const char* kMoneyTablePath = "Interactables/MoneyTable";
constexpr const char* kDoubleModelTablePath = "Interactables/DoubleModelTable";
constexpr const char* kDroneTablePath = "Interactables/DroneTable";
constexpr const char* kTableGroupPath = "Interactables/TableGroup";
constexpr const char* kCashPath = "Interactables/Cash";
constexpr const char* kGoalStagePath = "Interactables/GoalStage";
constexpr const char* kEndTriggerPath = "Interactables/EndTrigger";

// Each family registers its own templates; RegisterRoadTemplates registers them all (idempotent).
void RegisterRoadTableTemplates();
void RegisterRoadPickupTemplates();
void RegisterRoadEndTemplates();
// Speed zones: "Interactables/IncreaseSpeed" (x2 for 1.5 s) and "Interactables/DecreaseSpeed"
// (halves the speed while inside, 10 m long).
void RegisterRoadSpeedZoneTemplates();
void RegisterRoadTemplates();

}  // namespace Brinehold::Skyvolt
