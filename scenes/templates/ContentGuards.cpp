// Guards: a soldier in a helmet behind a small sandbag, the health above the head. The shooting
// guards hold a rifle whose muzzle points back along the road, towards the plane; the patrolling one
// wears orange. Death hides the body and shows a smoke-and-spark burst. Enemy shots are red tracer
// pellets on their own layer.
#include "gameplay/RunFowardCtrl.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/Guard.h"
#include "gameplay/interactables/GuardGun.h"
#include "gameplay/interactables/GuardGunMoveable.h"
#include "gameplay/interactables/ProjectileEnemy.h"
#include "platform/render/MeshRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/Templates.h"
#include "gameplay/HealthGauge.h"
#include "gameplay/HitFlash.h"
#include "platform/render/BlobShadow.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/ShotParts.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace Brinehold::Skyvolt {

namespace {

using glm::vec3;
using platform::Color;
using platform::GameObject;
using platform::ModelBuilder;
using platform::PrimitiveShape;

constexpr float kEnemyShotSpeed = 14;  // metres per second: slow enough to see coming
constexpr float kShotHeight = 0.6f;    // metres above the road: the plane group's height

struct GuardParts {
  GameObject* body;
  GameObject* blast;
  GameObject* muzzle;  // null for a guard without a rifle
  platform::Animator* anim;
};

// The shared body. The box is the guard's whole figure; the muzzle sits in front of it, so a shot
// never starts inside its own guard.
template <class G>
GuardParts BuildBody(GameObject& root, G& guard, Color uniform, bool rifle) {
  root.SetLayer(kLayerRoad);
  auto& box = root.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  // A little taller than the figure: the drones fly higher than the planes and their shots must
  // still hit a guard.
  box.center = vec3(0, 1.15f, 0);
  box.size = vec3(1.0f, 2.3f, 0.8f);
  guard.health = 110;
  root.AddComponent<HitFlash>();

  GameObject* body = GameObject::Create("MainObj", &root.transform());
  // On the body: it runs with it and goes with it when the guard falls.
  body->AddComponent<platform::BlobShadow>().size = glm::vec2(1.3f, 1.1f);
  ModelBuilder b(body->transform());
  b.Part("Legs", PrimitiveShape::Box, vec3(0, 0.4f, 0), vec3(0.45f, 0.8f, 0.3f), Color::Hex(0x2c3e50));
  b.Part("Torso", PrimitiveShape::Box, vec3(0, 1.1f, 0), vec3(0.6f, 0.65f, 0.35f), uniform);
  b.Part("Head", PrimitiveShape::Sphere, vec3(0, 1.6f, 0), vec3(0.32f), Color::Hex(0xf0c8a0));
  b.Part("Helmet", PrimitiveShape::Sphere, vec3(0, 1.7f, 0), vec3(0.38f, 0.22f, 0.38f), Color::Hex(0x556b2f));
  b.Part("Sandbag", PrimitiveShape::Box, vec3(0, 0.25f, -0.45f), vec3(1.0f, 0.5f, 0.3f), Color::Hex(0xc2a878));
  GameObject* muzzle = nullptr;
  if (rifle) {
    // Held at the hip: the shots fly at the plane's height above the road.
    b.Part("Rifle", PrimitiveShape::Cylinder, vec3(0.2f, kShotHeight, -0.35f), vec3(0.08f, 0.7f, 0.08f),
           Color::Black(), vec3(90, 0, 0));
    muzzle = GameObject::Create("ShootPoint", &root.transform());
    muzzle->transform().SetLocalPosition(vec3(0.2f, kShotHeight, -0.85f));
  }

  GameObject* text = GameObject::Create("HealthText", &root.transform());
  text->transform().SetLocalPosition(vec3(0, 2.2f, 0));
  auto& label = text->AddComponent<platform::TextMesh>();
  label.characterSize = 0.5f;
  label.color = Color::Hex(0xff7675);
  guard.healthText = &label;

  // The health bar under the number: red for what is left, pale for what the last hits took.
  auto& gauge = root.AddComponent<HealthGauge>();
  gauge.number = text;
  GameObject* bar = GameObject::Create("HealthBar", &root.transform());
  bar->transform().SetLocalPosition(vec3(0, 1.95f, 0));
  ModelBuilder(bar->transform()).Part("Back", PrimitiveShape::Box, vec3(0), vec3(1.04f, 0.14f, 0.02f), Color::Hex(0x2d3436));
  auto strip = [&](const char* name, Color color, float z) {
    // Scaled along x from its left end.
    GameObject* pivot = GameObject::Create(name, &bar->transform());
    pivot->transform().SetLocalPosition(vec3(-0.5f, 0, z));
    ModelBuilder(pivot->transform()).Part("Strip", PrimitiveShape::Box, vec3(0.5f, 0, 0), vec3(1, 0.1f, 0.02f), color);
    return pivot;
  };
  gauge.lost = strip("Lost", Color::Hex(0xffeaa7), -0.03f);
  gauge.fill = strip("Fill", Color::Hex(0xe74c3c), -0.05f);

  GameObject* blast = GameObject::Create("BlastEff", &root.transform());
  blast->transform().SetLocalPosition(vec3(0, 1, 0));
  auto& smoke = blast->AddComponent<platform::ParticleSystem>();
  smoke.burstCount = 30;
  smoke.startColor = Color::Hex(0xf39c12);
  smoke.endColor = Color(0.3f, 0.3f, 0.3f, 0);
  blast->SetActive(false);

  // The animator moves the body (its first child): standing still, running, side steps.
  auto& anim = root.AddComponent<platform::Animator>();
  anim.target = body;
  anim.AddState("Idle", {platform::MotionKind::Bob, 0.03f, 0.5f});
  anim.AddState("Run", {platform::MotionKind::Run, 0.12f, 2.5f});
  anim.AddState("Step", {platform::MotionKind::Sway, 8, 2, 0.5f, vec3(0, 0, 1)});
  anim.AddTransition({"Idle", "Run", "Run", false, true});
  anim.AddTransition({"Run", "Idle", "Run", false, false});
  anim.AddTransition({"", "Step", "MoveLeft", true});
  anim.AddTransition({"", "Step", "MoveRight", true});

  if (GameObject* cash = platform::Templates::Load(kCashPath)) guard.cashModel = cash;
  guard.SetCashBonus(36);
  return {body, blast, muzzle, &anim};
}

void BuildEnemyShot(GameObject& root) {
  ShotLooks looks;
  looks.size = vec3(0.2f, 0.2f, 0.4f);
  looks.color = Color::Hex(0xff3b30);
  looks.trailTime = 0.15f;
  looks.trailWidth = 0.15f;
  looks.burstCount = 10;
  looks.burstSize = 0.12f;
  BuildShot<ProjectileEnemy>(root, kLayerEnemyShot, kEnemyShotSpeed, vec3(0.3f, 0.3f, 0.5f), looks);
}

template <class G>
void ArmShooter(G& guard, const GuardParts& parts) {
  guard.mainObj = parts.body;
  guard.blastEff = parts.blast;
  guard.shootPoints = {parts.muzzle};
  guard.projectile = platform::Templates::Load(kEnemyShotPath);
  guard.anim = parts.anim;
  guard.damage = 1;
  guard.fireRate = 4;  // a volley every 2.5 s
  guard.fireRange = 10;
}

}  // namespace

void RegisterGuardTemplates() {
  platform::Templates::Register(kEnemyShotPath, BuildEnemyShot);
  platform::Templates::Register(kGuardPath, [](GameObject& root) {
    auto& guard = root.AddComponent<GuardGun>();
    ArmShooter(guard, BuildBody(root, guard, Color::Hex(0x6b8e23), true));
  });
  platform::Templates::Register(kGuardRunningPath, [](GameObject& root) {
    auto& guard = root.AddComponent<GuardGun>();
    ArmShooter(guard, BuildBody(root, guard, Color::Hex(0x8e44ad), true));
    guard.timeMove = 2;
    guard.speed = 3;
  });
  platform::Templates::Register(kGuardMoveablePath, [](GameObject& root) {
    auto& guard = root.AddComponent<GuardGunMoveable>();
    ArmShooter(guard, BuildBody(root, guard, Color::Hex(0xe67e22), true));
    guard.speed = 2;
  });
  platform::Templates::Register(kGuardStandingPath, [](GameObject& root) {
    auto& guard = root.AddComponent<Guard>();
    GuardParts parts = BuildBody(root, guard, Color::Hex(0x7f8c8d), false);
    guard.mainObj = parts.body;
    guard.blastEff = parts.blast;
  });
}

}  // namespace Brinehold::Skyvolt
