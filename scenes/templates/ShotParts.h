// ShotParts: the looks every shot template shares, the visible "Bullet" (a glowing shape with a
// fading trail) and the "BreakEffect" burst shown when it hits (inactive until then).
#pragma once

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/ModelBuilder.h"

#include "gameplay/RunFowardCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace Brinehold::Skyvolt {

struct ShotLooks {
  platform::PrimitiveShape shape = platform::PrimitiveShape::Sphere;
  glm::vec3 size{0.2f};                     // metres
  glm::vec3 euler{0};                       // degrees; long shapes lie along the flight (+z)
  platform::Color color = platform::Color::White();
  bool glows = true;                        // unlit, so it reads at night and in shade
  float trailTime = 0.12f;                  // seconds a trail point lives
  float trailWidth = 0.15f;                 // metres
  int burstCount = 10;                      // sparks of the hit burst
  float burstLifetime = 0.3f;               // seconds
  float burstSize = 0.12f;                  // metres
};

struct ShotParts {
  platform::GameObject* bullet = nullptr;
  platform::GameObject* breakEffect = nullptr;
};

// Adds both parts under `root`, on `layer`.
ShotParts BuildShotParts(platform::GameObject& root, int layer, const ShotLooks& looks);

// A trigger box on `object` (centre and size in metres, local).
platform::BoxCollider& AddTriggerBox(platform::GameObject& object, const glm::vec3& center, const glm::vec3& size);

// A whole shot template on `root`: its layer, the forward motor at `speed` (m/s), a trigger box of
// `boxSize`, the shot component T (which has `bullet` and `breakEffect`) and both looks parts.
template <class T>
T& BuildShot(platform::GameObject& root, int layer, float speed, const glm::vec3& boxSize, const ShotLooks& looks) {
  root.SetLayer(layer);
  root.AddComponent<RunFowardCtrl>().speed = speed;
  AddTriggerBox(root, glm::vec3(0), boxSize);
  T& shot = root.AddComponent<T>();
  ShotParts parts = BuildShotParts(root, layer, looks);
  shot.bullet = parts.bullet;
  shot.breakEffect = parts.breakEffect;
  return shot;
}

}  // namespace Brinehold::Skyvolt
