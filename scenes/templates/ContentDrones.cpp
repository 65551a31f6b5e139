// Drones: a quadcopter per level, growing with the level (more rotors, brighter body, a bigger
// gun pod), with the level number over it and a ring of light for its entrance; and the drone shot,
// a small cyan bolt on the plane shots' layer (drone shots are plane shots).
#include <cmath>
#include <string>

#include "gameplay/DroneCtrl.h"
#include "gameplay/Projectile.h"
#include "gameplay/RunFowardCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/ShotParts.h"
#include "scenes/templates/PlayerTemplates.h"

namespace Brinehold::Skyvolt {

namespace {

using glm::vec3;
using platform::Color;
using platform::GameObject;
using platform::ModelBuilder;
using platform::PrimitiveShape;

// Indexed by level, so raising kDroneModelCount calls for another colour here.
const Color kBodies[kDroneModelCount] = {Color::Hex(0x95a5a6), Color::Hex(0x3498db), Color::Hex(0x1abc9c),
                                         Color::Hex(0x9b59b6), Color::Hex(0xe67e22), Color::Hex(0xf1c40f)};

// Levels count from 0. Visual parts go under "Graphic", while muzzles, label and entrance effect
// hang on the root, so the hover motion, which targets only the graphic, leaves them steady.
void BuildDrone(GameObject& root, int level) {
  auto& drone = root.AddComponent<DroneCtrl>();
  GameObject* graphic = GameObject::Create("Graphic", &root.transform());
  ModelBuilder b(graphic->transform());
  const Color body = kBodies[level % kDroneModelCount];
  // Grows by 8 percent a level: level 0 gives 1, level 5 gives 1.4.
  const float scale = 1 + 0.08f * static_cast<float>(level);
  b.Part("Body", PrimitiveShape::Box, vec3(0), vec3(0.5f, 0.18f, 0.5f) * scale, body);
  const int rotors = level >= 3 ? 6 : 4;
  for (int i = 0; i < rotors; ++i) {
    // Starting at 45 degrees sets four rotors in an X at 45, 135, 225 and 315; six rotors are 60
    // degrees apart.
    const float a = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(rotors) + 45);
    const vec3 at(std::cos(a) * 0.42f * scale, 0.05f, std::sin(a) * 0.42f * scale);
    // The arm is centred halfway out and as long as the rotor's distance, so it reaches from body
    // to rotor. Its long side is z, hence the yaw of 90 minus the angle: a rotor at 135 degrees
    // needs -45.
    b.Part("Arm", PrimitiveShape::Box, at * 0.5f, vec3(0.06f, 0.04f, 0.42f * scale), Color::Hex(0x2d3436),
           vec3(0, -glm::degrees(a) + 90, 0));
    b.Part("Rotor", PrimitiveShape::Cylinder, at + vec3(0, 0.05f, 0), vec3(0.3f, 0.02f, 0.3f) * scale,
           Color(0.8f, 0.8f, 0.8f, 0.6f));
  }
  // Turned to lie along z, the pod ends at z 0.325, just behind the muzzles at 0.4 on the same
  // height. Its thickness goes from 0.1 at level 0 to 0.2 at level 5.
  b.Part("Pod", PrimitiveShape::Cylinder, vec3(0, -0.12f, 0.15f), vec3(0.1f + 0.02f * level, 0.35f, 0.1f + 0.02f * level),
         Color::Hex(0x2d3436), vec3(90, 0, 0));
  drone.graphic = graphic;
  for (float x : {0.0f, 0.25f}) {
    GameObject* muzzle = GameObject::Create("ShootPoint", &root.transform());
    muzzle->transform().SetLocalPosition(vec3(x, -0.12f, 0.4f));
    drone.shootPoints.emplace_back(muzzle);
  }
  GameObject* text = GameObject::Create("LevelText", &root.transform());
  text->transform().SetLocalPosition(vec3(0, 0.45f, 0));
  auto& label = text->AddComponent<platform::TextMesh>();
  label.characterSize = 0.3f;
  drone.levelText = &label;
  GameObject* appear = GameObject::Create("AppearVfx", &root.transform());
  auto& ring = appear->AddComponent<platform::ParticleSystem>();
  ring.burstCount = 24;
  ring.spreadAngle = 90;
  ring.gravity = 0;
  ring.startColor = body;
  // The handle below points to a particle system on an inactive object, so that object has to be
  // activated for the ring to show.
  appear->SetActive(false);
  drone.appearVfx = &ring;
  auto& anim = root.AddComponent<platform::Animator>();
  anim.target = graphic;
  anim.AddState("Hover", {platform::MotionKind::Sway, 4, 0.8f, 0, vec3(0, 0, 1)});
  drone.animator = &anim;
}

// Shares the projectile type, layer and speed of the plane's shots; only the looks and the box
// differ. The box given to BuildShot is wider than the drawn bolt, 0.25 against 0.12.
void BuildDroneShot(GameObject& root) {
  ShotLooks looks;
  looks.size = vec3(0.12f, 0.12f, 0.45f);
  looks.color = Color::Hex(0x00e5ff);
  looks.trailTime = 0.1f;
  looks.trailWidth = 0.1f;
  looks.burstCount = 8;
  looks.burstSize = 0.1f;
  BuildShot<Projectile>(root, kLayerShot, kShotSpeed, vec3(0.25f, 0.25f, 0.5f), looks);
}

}  // namespace

// Registration uses this same function, so path and template cannot drift apart; level 2 gives
// "Drones/Drone_2".
std::string DroneModelPath(int level) { return "Drones/Drone_" + std::to_string(level); }

void RegisterDroneTemplates() {
  platform::Templates::Register(kDroneShotPath, BuildDroneShot);
  // The level is captured by value because the builder can run after the loop has ended.
  for (int level = 0; level < kDroneModelCount; ++level)
    platform::Templates::Register(DroneModelPath(level), [level](GameObject& root) { BuildDrone(root, level); });
}

}  // namespace Brinehold::Skyvolt
