// The plane shots, one per era: a Projectile on its motor (kShotSpeed m/s, on its own every physics
// step) with a small trigger box, the visible "Bullet" with its trail, and the "BreakEffect" burst
// shown when it hits. Shots live on the shot layer, which never meets the player or other shots.
#include <string>

#include "gameplay/Projectile.h"
#include "gameplay/RunFowardCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/ShotParts.h"

namespace Brinehold::Skyvolt {

namespace {

using platform::Color;
using platform::PrimitiveShape;
using glm::vec3;

struct ShotLook {
  const char* name;
  PrimitiveShape shape;
  vec3 size;
  Color color;
  bool glows;
  float trailTime;   // seconds: a puff behind a ball, a streak behind a tracer, a beam behind a bolt
  int sparks;        // of the hit burst
};

const ShotLook kShots[4] = {
    {"Primitive", PrimitiveShape::Sphere, vec3(0.22f), Color(0.30f, 0.28f, 0.26f), false, 0.06f, 8},              // iron ball
    {"Middle", PrimitiveShape::Cylinder, vec3(0.12f, 0.45f, 0.12f), Color(1.0f, 0.80f, 0.25f), false, 0.1f, 12},   // tracer round
    {"Modern", PrimitiveShape::Cylinder, vec3(0.14f, 0.6f, 0.14f), Color(1.0f, 0.45f, 0.15f), true, 0.14f, 14},    // hot slug
    {"Future", PrimitiveShape::Sphere, vec3(0.18f, 0.18f, 0.7f), Color(0.2f, 0.95f, 1.0f), true, 0.25f, 18},       // plasma bolt
};

void BuildEraShot(platform::GameObject& root, int era) {
  const ShotLook& look = kShots[era];
  ShotLooks looks;
  looks.shape = look.shape;
  looks.size = look.size;
  // Long shapes stand along y: lay them along the flight direction (+z).
  looks.euler = look.shape == PrimitiveShape::Cylinder ? vec3(90, 0, 0) : vec3(0);
  looks.color = look.color;
  looks.glows = look.glows;
  looks.trailTime = look.trailTime;
  looks.trailWidth = look.size.x;
  looks.burstCount = look.sparks;
  looks.burstLifetime = 0.35f;
  looks.burstSize = 0.15f;
  BuildShot<Projectile>(root, kLayerShot, kShotSpeed, vec3(0.3f, 0.3f, 0.6f), looks);
}

}  // namespace

std::string ShotPath(int era) { return std::string("Projectiles/Shot_") + kShots[era < 0 ? 0 : era > 3 ? 3 : era].name; }

void RegisterShotTemplates() {
  for (int era = 0; era < 4; ++era)
    platform::Templates::Register(ShotPath(era), [era](platform::GameObject& root) { BuildEraShot(root, era); });
}

}  // namespace Brinehold::Skyvolt
