// Templates of the road's hindrances and side games, by the catalogue's resources paths: guards and
// their shots, saws, blades, covers, punching bags, the wooden barrier, the end-of-run pillars and the
// high-score marker, the conveyor with its batteries, bins and battery tables, the drones and their
// shots. Every look is procedural.
#pragma once

#include <string>

namespace Brinehold::Skyvolt {

// Physics layer of the guards' shots: they meet the player (to hit the plane) and the road (a table
// in the way breaks them), never plane shots nor each other.
constexpr int kLayerEnemyShot = 11;

constexpr const char* kPillarPath = "Interactables/Pillar";
constexpr const char* kScoreBoardPath = "Interactables/ScoreBoard";
constexpr const char* kGuardPath = "Interactables/Guard";                  // a shooting guard (GuardGun)
constexpr const char* kGuardStandingPath = "Interactables/GuardStanding";  // a plain Guard (layouts)
constexpr const char* kGuardRunningPath = "Interactables/GuardRunning";    // a GuardGun that runs off once hit
constexpr const char* kGuardMoveablePath = "Interactables/GuardMoveable";  // a patrolling GuardGunMoveable
constexpr const char* kEnemyShotPath = "Projectiles/Shot_Enemy";
constexpr const char* kTrapPath = "Interactables/Trap";
constexpr const char* kTrapMoveablePath = "Interactables/TrapMoveable";
constexpr const char* kSawAxisPath = "Interactables/SawAxis";
constexpr const char* kPunchingBagPath = "Interactables/PunchingBag";
constexpr const char* kWoodboxPath = "Interactables/Woodbox";
constexpr const char* kChainCoverPath = "Interactables/ChainCover";
constexpr const char* kWallCoverPath = "Interactables/WallCover";
constexpr const char* kConveyorPath = "Interactables/Conveyour";
constexpr const char* kBatteryPath = "Interactables/Battery";
constexpr const char* kBatteryBreakPath = "Interactables/BatteryBreak";
constexpr const char* kBatteryBinPath = "Interactables/BatteryBin";
constexpr const char* kBatteryUpgradePath = "Interactables/BatteryUpgrade";
constexpr const char* kBatteryTablePath = "Interactables/BatteryTable";
// Whole side games, wired: belt, three batteries, their bin (or upgrade) and two battery tables.
constexpr const char* kBatteryStretchPath = "Interactables/BatteryStretch";
constexpr const char* kBatteryBreakStretchPath = "Interactables/BatteryBreakStretch";
constexpr const char* kDroneShotPath = "Projectiles/Shot_Drone";

constexpr int kDroneModelCount = 6;  // shipped drones "Drones/Drone_0".."Drones/Drone_5"
// "Drones/Drone_{level}".
std::string DroneModelPath(int level);

// Each family registers its own templates; RegisterContentTemplates registers them all (idempotent).
void RegisterPillarTemplates();
void RegisterGuardTemplates();
void RegisterObstacleTemplates();
void RegisterBatteryTemplates();
void RegisterDroneTemplates();
void RegisterContentTemplates();

}  // namespace Brinehold::Skyvolt
