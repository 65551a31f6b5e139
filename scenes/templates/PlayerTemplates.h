// The player's object templates: one plane model per catalogue entry ("Planes/Plane_N"), the shots of
// each era ("Projectiles/Shot_Primitive", "_Middle", "_Modern", "_Future") and the camera rig
// ("Player/CameraRig"). Every model is procedural: each era has its own silhouette (biplanes,
// propeller monoplanes, jets, glowing craft) and each model of an era its own colours and parts.
#pragma once

#include <string>

namespace Brinehold::Skyvolt {

// Physics layers of the game scene. Player and its shots never meet; shots never meet each other.
enum PhysicsLayer : int { kLayerDefault = 0, kLayerPlayer = 8, kLayerRoad = 9, kLayerShot = 10 };

constexpr int kPlaneModelCount = 16;     // shipped models "Planes/Plane_0".."Planes/Plane_15"
constexpr int kModelsPerEra = 4;         // models per era: Primitive, Middle, Modern, Future
constexpr float kShotSpeed = 30;         // metres per second of every plane shot
constexpr const char* kCameraRigPath = "Player/CameraRig";

// "Planes/Plane_{level}".
std::string PlaneModelPath(int level);
// "Projectiles/Shot_Primitive" .. "Projectiles/Shot_Future" for era 0..3.
std::string ShotPath(int era);

// Registers every player template (idempotent). Plane models named by the catalogue beyond the
// shipped ones are registered too, as the model of their level.
void RegisterPlayerTemplates();

}  // namespace Brinehold::Skyvolt
