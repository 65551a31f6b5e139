#include "scenes/GameScenes.h"

#include "gameplay/DragMovementCtrl.h"
#include "gameplay/DroneCollector.h"
#include "gameplay/LevelStats.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/BonusEffect.h"
#include "gameplay/HitFlash.h"
#include "gameplay/PlaneFeedback.h"
#include "gameplay/PlayerCtrl.h"
#include "gameplay/RoadScenery.h"
#include "gameplay/RunFowardCtrl.h"
#include "gameplay/RunStateTracker.h"
#include "gameplay/SFX.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/VirtualCamera.h"
#include "platform/resources/Templates.h"
#include "scenes/AutoStartGame.h"
#include "scenes/screens/GameScreens.h"
#include "scenes/templates/AdTemplates.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/PanelTemplates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace Brinehold::Skyvolt {

namespace {

using glm::vec3;

platform::GameObject& Child(platform::GameObject& parent, const char* name, const vec3& local = vec3(0)) {
  platform::GameObject* o = platform::GameObject::Create(name, &parent.transform());
  o->transform().SetLocalPosition(local);
  return *o;
}

platform::Handle<BonusEffect> BonusLabel(platform::GameObject& group, const char* name, const vec3& anchor,
                                         const char* title) {
  // The label rises from its anchor; the anchors keep the three labels apart.
  platform::GameObject& holder = Child(group, name, anchor);
  platform::GameObject& label = Child(holder, "Label");
  auto& value = label.AddComponent<platform::TextMesh>();
  value.characterSize = 0.6f;
  platform::GameObject& caption = Child(label, "Name", vec3(0, -0.45f, 0));
  auto& nameText = caption.AddComponent<platform::TextMesh>();
  nameText.text = title;
  nameText.characterSize = 0.3f;
  auto& effect = label.AddComponent<BonusEffect>();
  effect.bonusText = &value;
  effect.nameText = &nameText;
  label.SetActive(false);
  return &effect;
}

// The player root, its plane group and what hangs on them.
platform::GameObject& BuildPlayer() {
  platform::GameObject* player = platform::GameObject::Create("Player");
  player->SetLayer(kLayerPlayer);
  player->transform().SetPosition(vec3(0, 0, GameSceneSettings::PlayerStartZ));
  auto& motor = player->AddComponent<RunFowardCtrl>();
  motor.speed = GameSceneSettings::PlayerSpeed;
  motor.autoRun = false;  // PlayerCtrl drives it: still at Home, once per step in the run
  auto& drag = player->AddComponent<DragMovementCtrl>();

  platform::GameObject& collector = Child(*player, "MachineCollector", vec3(0, GameSceneSettings::PlaneHeight, 0));
  collector.SetLayer(kLayerPlayer);
  auto& ownBox = collector.AddComponent<platform::BoxCollider>();
  ownBox.isTrigger = true;
  ownBox.size = vec3(1.6f, 0.8f, 1.8f);
  ownBox.SetEnabled(false);  // the plane's box collects; slow-down zones switch this one on
  auto& group = collector.AddComponent<MachineCollector>();
  group.slots.push_back(&Child(collector, "Slot0", vec3(1.7f, 0, -1.2f)));
  group.bonusFireRateEffect = BonusLabel(collector, "BonusFireRate", vec3(-1.2f, 1, 0), "Fire rate");
  group.bonusDamageEffect = BonusLabel(collector, "BonusDamage", vec3(1.2f, 1, 0), "Damage");
  group.bonusYearEffect = BonusLabel(collector, "BonusYear", vec3(0, 1.6f, 0), "Years");
  platform::GameObject& burst = Child(collector, "DeathVfx");
  auto& particles = burst.AddComponent<platform::ParticleSystem>();
  particles.playOnAwake = true;
  particles.burstCount = 40;
  particles.startColor = platform::Color(1, 0.85f, 0.3f);
  burst.SetActive(false);
  group.deathVfx = &burst;
  drag.machineCollector = &group;
  auto& shadow = collector.AddComponent<platform::BlobShadow>();
  shadow.size = glm::vec2(2.6f, 2.2f);
  // A little behind the plane (the sun stands high ahead), or the plane would hide its own shadow
  // from the camera behind it.
  shadow.offset = glm::vec2(0, -0.9f);
  shadow.opacity = 0.6f;
  auto& hitFlash = collector.AddComponent<HitFlash>();
  hitFlash.flashColor = platform::Color(1, 0.15f, 0.1f);
  hitFlash.strength = 0.65f;
  hitFlash.duration = 0.12f;
  auto& feedback = collector.AddComponent<PlaneFeedback>();
  platform::GameObject& modelBurst = Child(collector, "ModelChangeBurst");
  auto& modelSparks = modelBurst.AddComponent<platform::ParticleSystem>();
  modelSparks.playOnAwake = false;
  modelSparks.localSpace = true;
  modelSparks.burstCount = 60;
  modelSparks.startLifetime = 0.7f;
  modelSparks.startSpeedMin = 3;
  modelSparks.startSpeedMax = 8;
  modelSparks.startSize = 0.45f;
  modelSparks.gravity = 0;
  modelSparks.startColor = platform::Color(1, 0.9f, 0.4f);
  modelSparks.endColor = platform::Color(1, 1, 1, 0);
  modelSparks.Clear();  // the burst it played on being added
  feedback.modelChangeBurst = &modelSparks;

  // The drone group: its box trails the plane's by a metre, so what the plane takes is gone before
  // the drones touch it, and they never take a table from the plane.
  platform::GameObject& droneObject = Child(*player, "DroneCollector", vec3(0, GameSceneSettings::PlaneHeight, 0));
  droneObject.SetLayer(kLayerPlayer);
  auto& droneBox = droneObject.AddComponent<platform::BoxCollider>();
  droneBox.isTrigger = true;
  droneBox.center = vec3(0, 0, -1);
  droneBox.size = vec3(1.6f, 0.8f, 1.0f);
  auto& drones = droneObject.AddComponent<DroneCollector>();
  drag.droneCollector = &drones;

  auto& ctrl = player->AddComponent<PlayerCtrl>();
  ctrl.machineCollector = &group;
  ctrl.droneCollector = &drones;
  return *player;
}

void BuildCameraRig(platform::GameObject& player) {
  platform::GameObject* prefab = platform::Templates::Load(kCameraRigPath);
  if (!prefab) return;
  platform::GameObject* rig = platform::Object::Instantiate(*prefab);
  std::vector<platform::VirtualCamera*> cameras;
  rig->GetComponentsInChildren(cameras, true);
  for (platform::VirtualCamera* camera : cameras) camera->follow = &player;
}

// The sky, the fog and the scenery beside the road, coloured by the plane's era.
void BuildWorld(platform::GameObject& player, platform::GameObject& road) {
  platform::GameObject* world = platform::GameObject::Create("World");
  auto& environment = world->AddComponent<platform::Environment>();
  auto& scenery = world->AddComponent<RoadScenery>();
  scenery.planes = player.GetComponentInChildren<MachineCollector>();
  scenery.environment = &environment;
  scenery.road = &road;
  scenery.modelsPerEra = kModelsPerEra;
}

platform::GameObject& BuildLevel() {
  platform::GameObject* spawnerObject = platform::GameObject::Create("LevelSpawner");
  auto& spawner = spawnerObject->AddComponent<LevelSpawner>();
  platform::GameObject* ground = platform::GameObject::Create("Ground", &spawnerObject->transform());
  ground->transform().SetPosition(vec3(0, 0, 200));
  ground->transform().SetLocalScale(vec3(10, 1, 460));
  ground->AddComponent<platform::MeshRenderer>(platform::Mesh::Primitive(platform::PrimitiveShape::Plane),
                                                platform::Color(0.42f, 0.45f, 0.5f));
  spawner.ground = ground;
  spawner.objectsContainer = platform::GameObject::Create("Level", &spawnerObject->transform());
  spawner.pillars = GameSceneSettings::PillarRowsData();
  spawner.scoreBoardObj = platform::Templates::Load(kScoreBoardPath);  // the high-score marker
  spawner.adNativeObj = platform::Templates::Load(kAdNativePath);      // the roadside ad board
  return *ground;
}

void BuildGameScene(const GameSceneOptions& options) {
  if (platform::PhysicsWorld* physics = platform::PhysicsWorld::Current()) {
    physics->IgnoreLayerCollision(kLayerPlayer, kLayerShot);
    physics->IgnoreLayerCollision(kLayerShot, kLayerShot);
    // The guards' shots hit the plane and break on road objects, never on shots of either side.
    physics->IgnoreLayerCollision(kLayerEnemyShot, kLayerEnemyShot);
    physics->IgnoreLayerCollision(kLayerEnemyShot, kLayerShot);
  }
  platform::GameObject::Create("LevelStats")->AddComponent<LevelStats>();
  platform::GameObject::Create("RunStateTracker")->AddComponent<RunStateTracker>();
  SFX::Instance();  // kept across runs: made by the first scene that needs it
  platform::GameObject& player = BuildPlayer();
  BuildCameraRig(player);
  BuildWorld(player, BuildLevel());
  BuildGameScreens();
  BuildAdObjects();
  if (options.startOnLoad) platform::GameObject::Create("AutoStartGame")->AddComponent<AutoStartGame>();
}

}  // namespace

std::vector<PillarInfo> GameSceneSettings::PillarRowsData() {
  std::vector<PillarInfo> rows;
  for (int i = 0; i < PillarRows; ++i) {
    PillarInfo row;
    row.colorIdx = i % 5;
    row.health = 20 + 28 * i;
    row.cash = 15 + 15 * i;
    rows.push_back(row);
  }
  return rows;
}

void RegisterGameScenes(platform::Engine& engine, const GameSceneOptions& options) {
  RegisterPlayerTemplates();
  RegisterRoadTemplates();
  RegisterContentTemplates();
  RegisterPanelTemplates();
  RegisterAdTemplates();
  // The game scene is loaded anew for every run.
  engine.RegisterScene(kGameScene, "Game", [options](platform::Scene&) { BuildGameScene(options); });
}

}  // namespace Brinehold::Skyvolt
