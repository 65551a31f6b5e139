// The content templates in a running scene: each one builds, its copy refers to its own parts, and
// it behaves as its kind on the road (a guard shoots back at the plane, a pillar ends the run, a
// battery rides into its bin, a drone fires).
#include <gtest/gtest.h>

#include <string>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/Conveyor.h"
#include "gameplay/DroneCollector.h"
#include "gameplay/DroneCtrl.h"
#include "gameplay/EventDefine.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/Projectile.h"
#include "gameplay/ScoreBoard.h"
#include "gameplay/interactables/ACollector.h"
#include "gameplay/interactables/Battery.h"
#include "gameplay/interactables/BatteryBin.h"
#include "gameplay/interactables/BatteryBreak.h"
#include "gameplay/interactables/BatteryTable.h"
#include "gameplay/interactables/CoverObject.h"
#include "gameplay/interactables/Guard.h"
#include "gameplay/interactables/GuardGun.h"
#include "gameplay/interactables/GuardGunMoveable.h"
#include "gameplay/interactables/Pillar.h"
#include "gameplay/interactables/ProjectileEnemy.h"
#include "gameplay/interactables/PunchingBag.h"
#include "gameplay/interactables/Saw.h"
#include "gameplay/interactables/Saw_Axix.h"
#include "gameplay/interactables/TableGroupWood.h"
#include "gameplay/interactables/WoodBroke.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Templates.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/RoadTemplates.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Brinehold::Skyvolt;
using platform::GameObject;

// The plane group with its model building left out: it only counts the years it is given.
class YearsOnlyGroup : public MachineCollector {
 public:
  float years = 0;
  void Start() override {}
  // Adds up instead of keeping the last value, so a reward paid twice shows as a doubled total.
  void CollectYear(float value) override { years += value; }
};

// Touches nothing but counts what the road does to it.
class CountingCollector : public ACollector {
 public:
  // Counts rather than flags: the tests ask for exactly one hit, and a repeat on a later frame of
  // the same overlap must show.
  int endGames = 0, knockBacks = 0;
  // Signed sums: a freed table adds 2 to the fire rate, a saw takes 2 away.
  float years = 0, fireRate = 0;
  void CollectFireRate(float v) override { fireRate += v; }
  void EndGame(bool) override { ++endGames; }
  void BeDefense() override { ++knockBacks; }
  void CollectYear(float v) override { years += v; }
};

// Gives each test its own engine and an empty road. The members are built before the constructor's
// body runs, so physics, tweens and the renderer are already in the engine when the scene loads.
// The destructor's body runs before the engine goes, so the listeners and the game data are
// dropped while the objects still exist.
class ContentTemplatesTest : public ::testing::Test {
 public:
  ContentTemplatesTest() {
    GameData::SetInstance(std::make_unique<GameData>());
    RegisterRoadTemplates();
    RegisterContentTemplates();
    // The scene builds nothing itself: whatever a test finds on the road was placed by that test
    // or made by what it placed.
    engine.RegisterScene(0, "Road", [](platform::Scene&) {});
    engine.LoadSceneImmediate(0);
  }
  ~ContentTemplatesTest() override {
    // The dispatcher is shared by the whole program and outlives the engine here; listeners left
    // in it would carry over into the next test.
    Zelk::EventDispatcher::Instance()->RemoveAllListener();
    GameData::SetInstance(nullptr);
  }
  // Copies the template at `path` to `at`, unrotated (glm's quaternion takes w first). An unknown
  // path is recorded as a failure and gives nullptr, so the test itself goes on and a caller that
  // needs the copy has to stop.
  GameObject* Place(const char* path, glm::vec3 at) {
    GameObject* t = platform::Templates::Load(path);
    EXPECT_NE(t, nullptr) << path;
    if (!t) return nullptr;
    GameObject* copy = platform::Object::Instantiate(*t, at, glm::quat(1, 0, 0, 0));
    return copy;
  }
  static bool Inside(const GameObject* part, const GameObject& root) {
    return part && part->transform().IsChildOf(root.transform());
  }

  // Declared before the three references below, which are filled by adding systems to it; moving
  // it after them would use it before it is built.
  platform::Engine engine;
  platform::PhysicsWorld& physics = engine.AddSystem<platform::PhysicsWorld>();
  platform::TweenSystem& tweens = engine.AddSystem<platform::TweenSystem>();
  platform::Renderer& renderer = engine.AddSystem<platform::Renderer>(std::make_unique<platform::NullRenderBackend>());
};

TEST_F(ContentTemplatesTest, EveryTemplateBuildsAndRunsQuietly) {
  // Capturing starts before the first copy is made, so errors logged while building count as well
  // as those of the running second.
  testing_support::ScopedLogCapture log;
  const char* paths[] = {kPillarPath,       kScoreBoardPath,  kGuardPath,         kGuardStandingPath,
                         kGuardRunningPath, kGuardMoveablePath, kEnemyShotPath,   kTrapPath,
                         kTrapMoveablePath, kSawAxisPath,     kPunchingBagPath,   kWoodboxPath,
                         kChainCoverPath,   kWallCoverPath,   kConveyorPath,      kBatteryPath,
                         kBatteryBreakPath, kBatteryBinPath,  kBatteryUpgradePath, kBatteryTablePath,
                         kDroneShotPath,    kBatteryStretchPath, kBatteryBreakStretchPath};
  // Copies stand 50 units apart, from 10 to 1110 for the 23 paths, so that neighbours do not touch
  // each other.
  float z = 10;
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    ASSERT_NE(Place(path, {0, 0, z}), nullptr);
    z += 50;
  }
  for (int level = 0; level < kDroneModelCount; ++level) {
    SCOPED_TRACE(level);
    GameObject* d = Place(DroneModelPath(level).c_str(), {3, 1, 0});
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->GetComponent<DroneCtrl>(), nullptr);
  }
  // No start event is sent, so this second shows the pieces as they are before a run.
  engine.Advance(1);
  // The message after << is only evaluated when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// A reference inside a template must point into the copy after copying, not back into the
// template, or hitting one piece would change another.
TEST_F(ContentTemplatesTest, CopiesReferToTheirOwnParts) {
  GameObject* p = Place(kPillarPath, {0, 0, 10});
  auto* pillar = p->GetComponent<Pillar>();
  ASSERT_NE(pillar, nullptr);
  EXPECT_TRUE(Inside(pillar->block.get(), *p));
  EXPECT_TRUE(Inside(pillar->breakEffect.get(), *p));
  EXPECT_TRUE(Inside(&pillar->healthText->gameObject(), *p));
  // Only required to be set: unlike the parts above, it need not lie inside the copy.
  EXPECT_NE(pillar->cashModel.get(), nullptr);

  GameObject* g = Place(kGuardPath, {0, 0, 20});
  auto* gun = g->GetComponent<GuardGun>();
  ASSERT_NE(gun, nullptr);
  ASSERT_EQ(gun->shootPoints.size(), 1u);
  EXPECT_TRUE(Inside(gun->shootPoints[0].get(), *g));
  EXPECT_TRUE(Inside(gun->mainObj.get(), *g));
  EXPECT_NE(gun->projectile.get(), nullptr);

  GameObject* w = Place(kWoodboxPath, {0, 0, 30});
  auto* wood = w->GetComponentInChildren<WoodBroke>();
  ASSERT_NE(wood, nullptr);
  // Compared with the copy's own component, since a link still leading to the template would also
  // be non-null.
  EXPECT_EQ(wood->tableGroup.get(), w->GetComponent<TableGroupWood>());
  EXPECT_EQ(wood->childWoodsTop.size(), 2u);
  EXPECT_TRUE(Inside(wood->childWoodsTop[0].get(), *w));
  auto* group = w->GetComponent<TableGroupWood>();
  ASSERT_TRUE(group->tableBox);
  EXPECT_EQ(&group->tableBox->gameObject(), w);
  // A missing "Table" becomes nullptr, for which Inside is false: the check fails instead of
  // crashing.
  EXPECT_TRUE(Inside(w->transform().Find("Table") ? &w->transform().Find("Table")->gameObject() : nullptr, *w))
      << "the table behind the planks is part of the copy";
}

// Behind the planks the table cannot be taken; once they are shot away the plane takes it.
TEST_F(ContentTemplatesTest, WoodboxFreesItsTableWhenThePlanksAreGone) {
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken);
    GameObject* w = Place(kWoodboxPath, {0, 0, 30});
    auto* wood = w->GetComponentInChildren<WoodBroke>();
    GameObject* planeObj = GameObject::Create("Plane");
    planeObj->transform().SetPosition({0, 1, 20});
    planeObj->AddComponent<platform::BoxCollider>().isTrigger = true;
    auto& plane = planeObj->AddComponent<CountingCollector>();
    engine.StepFrames(1);
    if (broken)
      for (int i = 0; i < 9; ++i) wood->TakeHit(1);
    // 60 frames of 0.25 take the plane from z 20 to 35, right through the box at 30.
    for (int i = 0; i < 60; ++i) {
      planeObj->transform().SetPosition(planeObj->transform().position() + glm::vec3(0, 0, 0.25f));
      engine.StepFrames(1);
    }
    // Exactly 2 also shows that the table pays once, though the boxes overlap for several frames.
    EXPECT_EQ(plane.fireRate, broken ? 2 : 0);
    // Both passes use the same spot, so the first pass's objects must be gone before the second
    // places its own.
    platform::Object::Destroy(w);
    platform::Object::Destroy(planeObj);
    engine.StepFrames(1);
  }
}

// A shooting guard fires back along the road once the run starts; its shot reaches a collector box
// in front of it (nothing here is a plane, so the shot just breaks on it).
TEST_F(ContentTemplatesTest, GuardShootsBackAlongTheRoad) {
  GameObject* g = Place(kGuardPath, {0, 0, 30});
  engine.StepFrames(1);
  // Sent after a frame has run, because an event only reaches listeners that are registered by
  // then.
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnStartGame());
  engine.Advance(2.6f);  // fire rate 4: a volley every 2.5 s
  auto shots = platform::Object::FindObjectsOfType<ProjectileEnemy>();
  // 2.6 s is past the first volley and well short of the second at 5 s; with the guard's single
  // shoot point that makes one shot.
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_LT(shots[0]->transform().position().z, g->transform().position().z);
  EXPECT_EQ(shots[0]->gameObject().layer(), kLayerEnemyShot);
}

TEST_F(ContentTemplatesTest, StandingPillarStopsTheRunAndBrokenOnesLetThePlanePass) {
  GameObject* first = Place(kPillarPath, {0, 0, 10});
  GameObject* second = Place(kPillarPath, {0, 0, 20});
  // The row is passed in and nothing is read back, whatever the name suggests. The pillars get
  // different rows, as they stand one behind the other.
  first->GetComponent<Pillar>()->GetRowIndex(0);
  second->GetComponent<Pillar>()->GetRowIndex(1);
  GameObject* planeObj = GameObject::Create("Plane");
  auto& box = planeObj->AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  auto& plane = planeObj->AddComponent<CountingCollector>();
  engine.StepFrames(1);
  first->GetComponent<Pillar>()->TakeHit(1000);
  // Stops at the first end of the run; 120 frames would carry the plane 30 units, past the second
  // pillar at 20.
  for (int i = 0; i < 120 && plane.endGames == 0; ++i) {
    planeObj->transform().SetPosition(planeObj->transform().position() + glm::vec3(0, 0, 0.25f));
    engine.StepFrames(1);
  }
  EXPECT_EQ(plane.endGames, 1);
  // Beyond 15 the broken pillar at 10 is already behind, so it was the second one that ended the
  // run.
  EXPECT_GT(planeObj->transform().position().z, 15);
}

TEST_F(ContentTemplatesTest, WallCoverKnocksThePlaneBack) {
  Place(kWallCoverPath, {0, 0, 5});
  GameObject* planeObj = GameObject::Create("Plane");
  planeObj->AddComponent<platform::BoxCollider>().isTrigger = true;
  auto& plane = planeObj->AddComponent<CountingCollector>();
  for (int i = 0; i < 40; ++i) {
    planeObj->transform().SetPosition(planeObj->transform().position() + glm::vec3(0, 0, 0.25f));
    engine.StepFrames(1);
  }
  // BeDefense only counts here and does not push the plane away, so it flies on through the cover
  // to z 10 and must still be knocked just once.
  EXPECT_EQ(plane.knockBacks, 1);
}

// The wired side games: three batteries of four cells shot full fill both tables of 6 behind them.
TEST_F(ContentTemplatesTest, BatteryStretchesDeliverIntoTheirTables) {
  for (const char* path : {kBatteryStretchPath, kBatteryBreakStretchPath}) {
    SCOPED_TRACE(path);
    GameObject* stretch = Place(path, {0, 0, 20});
    engine.StepFrames(1);
    std::vector<BatteryTable*> tables;
    stretch->GetComponentsInChildren(tables);
    ASSERT_EQ(tables.size(), 2u);
    // The search covers the whole scene, so the previous stretch has to be destroyed first. The
    // two casts let one loop serve both kinds of battery, and six hits are more than the four
    // cells need.
    for (auto* d : platform::Object::FindObjectsOfType<ADefender>())
      if (dynamic_cast<Battery*>(d) || dynamic_cast<BatteryBreak*>(d))
        for (int i = 0; i < 6; ++i) d->TakeHit(1);
    engine.Advance(8);
    EXPECT_TRUE(tables[0]->enableMask->activeSelf());
    EXPECT_TRUE(tables[1]->enableMask->activeSelf());
    // The value may fall below zero: 6 less 8 cells is -2, and the two cells too many are not
    // handed on to the second table.
    EXPECT_EQ(tables[0]->maskValue, -2) << "the first table took the first 8 cells";
    EXPECT_EQ(tables[1]->maskValue, 0) << "the second the last 4";

    // The plane flies through the right-hand table: its years, once, and the other table is spent.
    GameObject* planeObj = GameObject::Create("Plane");
    planeObj->transform().SetPosition({1.3f, 1, 50});
    auto& box = planeObj->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    auto& plane = planeObj->AddComponent<YearsOnlyGroup>();
    for (int i = 0; i < 60; ++i) {
      planeObj->transform().SetPosition(planeObj->transform().position() + glm::vec3(0, 0, 0.25f));
      engine.StepFrames(1);
    }
    EXPECT_EQ(plane.years, tables[1]->yearReward);
    // Called directly, since the plane's path crossed only the other table; the total must stay as
    // it was.
    tables[0]->OnCollected(&plane);
    EXPECT_EQ(plane.years, tables[1]->yearReward) << "only the first table of the pair counts";
    platform::Object::Destroy(planeObj);
    platform::Object::Destroy(stretch);
    engine.StepFrames(1);
  }
}

// Flying into a saw's wheel costs fire rate once; the moving saw does the same wherever it is.
TEST_F(ContentTemplatesTest, SawsTakeFireRateOnce) {
  for (const char* path : {kTrapPath, kTrapMoveablePath}) {
    SCOPED_TRACE(path);
    GameObject* saw = Place(path, {0, 0, 10});
    GameObject* planeObj = GameObject::Create("Plane");
    planeObj->transform().SetPosition({0, 1, 0});
    auto& box = planeObj->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = {6, 2, 1};  // the width of the road: it meets the wheel wherever the saw has moved
    auto& plane = planeObj->AddComponent<CountingCollector>();
    // 80 frames take the plane from z 0 to 20, past the saw at 10, with many frames of overlap
    // that may cost only one penalty.
    for (int i = 0; i < 80; ++i) {
      planeObj->transform().SetPosition(planeObj->transform().position() + glm::vec3(0, 0, 0.25f));
      engine.StepFrames(1);
    }
    EXPECT_EQ(plane.fireRate, -2);
    EXPECT_EQ(plane.knockBacks, 0);
    platform::Object::Destroy(saw);
    platform::Object::Destroy(planeObj);
    engine.StepFrames(1);
  }
}

TEST_F(ContentTemplatesTest, DroneTemplateFiresItsShots) {
  GameData data;
  // Every level gets the same figures, so the damage expected below does not depend on which entry
  // is used.
  for (int level = 0; level < kDroneModelCount; ++level) {
    DroneInfo info;
    info.level = level;
    info.damage = 12;
    info.fireRate = 5;
    info.fireRange = 20;
    info.model = DroneModelPath(level);
    info.projectTile = kDroneShotPath;
    data.DroneData.data.push_back(info);
  }
  // Replaces the fixture's data before the group is created, so that the group works from these
  // models and this shot.
  GameData::SetInstance(std::make_unique<GameData>(data));
  auto& group = GameObject::Create("Drones")->AddComponent<DroneCollector>();
  engine.StepFrames(1);
  // Set by hand because this test sends no start event.
  group._isPlaying = true;
  group.Setup(2);
  // No frame passes after Setup, so the first shot is made within that call.
  auto shots = platform::Object::FindObjectsOfType<Projectile>();
  ASSERT_EQ(shots.size(), 1u);
  // A quarter of the 12 set above.
  EXPECT_EQ(shots[0]->damage, 3);
  engine.Advance(0.5f);
  EXPECT_GT(shots[0]->transform().position().z, 5);
}

}  // namespace
