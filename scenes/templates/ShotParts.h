// ShotParts: the looks every shot template shares, the visible "Bullet" (a glowing shape with a
// fading trail) and the "BreakEffect" burst shown when it hits (inactive until then).
#pragma once

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/render/ModelBuilder.h"

namespace platform {
class GameObject;
}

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

}  // namespace Brinehold::Skyvolt
