// The road templates as the spawner copies them: every copy's references point into the copy, and
// a copied table does what its kind does.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/ChangeMoveSpeed.h"
#include "gameplay/EndTrigger.h"
#include "gameplay/GoalStage.h"
#include "gameplay/interactables/ACollector.h"
#include "gameplay/interactables/ATableCollectable.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/DamageTable.h"
#include "gameplay/interactables/DroneTable.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/TableGroup.h"
#include "persistence/PersistenceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Templates.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/templates/RoadTemplates.h"

namespace {

using namespace Brinehold::Skyvolt;

// Each test loads a registered road template, places a copy in a running engine and checks the
// copy's components and what they refer to. Gates are driven directly through TakeHit and
// InteractWith, with no bullets or flight, and frames are stepped where a result takes time. The
// Taker stands in for the plane: it sums what the gates pay out, so a test can read the effect as
// a number.
class Taker : public ACollector {
 public:
  float damage = 0, fireRate = 0;
  // Adds instead of overwriting, so a gate that paid twice would show: a payout of 2 would read 4.
  void CollectDamage(float v) override { damage += v; }
  void CollectFireRate(float v) override { fireRate += v; }
};

class RoadTemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The prefs are global, so each test gets a new memory store and starts without values saved
    // by another test.
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    RegisterRoadTemplates();
    engine.AddSystem<platform::PhysicsWorld>();
    engine.AddSystem<platform::TweenSystem>();
  }
  // Takes the global store away again, since it would otherwise outlive the fixture.
  void TearDown() override { platform::Prefs::Install(nullptr); }
  // Gives null for a path without a template, so a caller can assert on it and name the path. The
  // quaternion takes w first: (1, 0, 0, 0) is no rotation.
  platform::GameObject* Copy(const char* path) {
    platform::GameObject* prefab = platform::Templates::Load(path);
    return prefab ? platform::Object::Instantiate(*prefab, glm::vec3(0, 0, 30), glm::quat(1, 0, 0, 0)) : nullptr;
  }
  // A null part counts as outside, so a reference that was never set fails the same check as one
  // that still points into the template.
  static bool Inside(const platform::GameObject* part, const platform::GameObject& copy) {
    return part && part->transform().IsChildOf(copy.transform());
  }
  platform::Engine engine;
};

TEST_F(RoadTemplatesTest, EveryTableCopyShowsItsOwnLooksAndTexts) {
  for (const char* path : {kDamageTablePath, kDamageTableMoveablePath, kFireRateTablePath, kFireRateTableMoveablePath,
                           kFireRangeTablePath, kYearTablePath, kDayTablePath, kMonthTablePath, kMoneyTablePath,
                           kDoubleModelTablePath, kDroneTablePath}) {
    platform::GameObject* copy = Copy(path);
    ASSERT_NE(copy, nullptr) << path;
    auto* gate = copy->GetComponent<ADefenderGate>();
    ASSERT_NE(gate, nullptr) << path;
    EXPECT_NE(dynamic_cast<ICollectable*>(gate), nullptr) << path;
    EXPECT_TRUE(Inside(gate->greenTable.get(), *copy)) << path;
    EXPECT_TRUE(Inside(gate->redTable.get(), *copy)) << path;
    EXPECT_TRUE(gate->IsInteractEnable()) << path;
    // The health text is optional: a gate without one passes, but one that is set must belong to
    // the copy.
    if (gate->healthText) EXPECT_TRUE(Inside(&gate->healthText->gameObject(), *copy)) << path;
  }
  engine.StepFrames(1);
  // The search takes no path, so whichever FireRateTable of the scene it returns has to show these
  // values: a negative number together with the red side.
  auto* table = platform::Object::FindObjectOfType<FireRateTable>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->healthText->text, "-3");
  EXPECT_TRUE(table->redTable->activeSelf());
  EXPECT_EQ(table->damageCollectedTxt->text, "1");
}

TEST_F(RoadTemplatesTest, ACopiedTableIsShotGreenAndTaken) {
  platform::GameObject* copy = Copy(kFireRateTablePath);
  auto* table = copy->GetComponent<FireRateTable>();
  engine.StepFrames(1);
  // The hits go straight to the table. It starts on the red side at -3, and after four of them the
  // plane is credited with 2.
  for (int i = 0; i < 4; ++i) table->TakeHit(10);
  auto* o = platform::GameObject::Create("Plane");
  auto& plane = o->AddComponent<Taker>();
  plane.InteractWith(table->BoxCollider());
  EXPECT_EQ(plane.fireRate, 2);
  // Taking the table starts an animation; 0.3 s is enough for the green side to be flattened to a
  // height of about 0.
  engine.Advance(0.3f);
  EXPECT_NEAR(table->greenTable->transform().localScale().y, 0, 1e-4f);
  EXPECT_TRUE(table->greenVfx->activeSelf());
}

TEST_F(RoadTemplatesTest, InTheGroupOnlyTheFirstBoardCounts) {
  platform::GameObject* copy = Copy(kTableGroupPath);
  std::vector<ADefenderGate*> boards;
  copy->GetComponentsInChildren(boards);
  ASSERT_EQ(boards.size(), 2u);
  auto* o = platform::GameObject::Create("Plane");
  auto& plane = o->AddComponent<Taker>();
  // The second board is touched first on purpose: the order of contact decides, not the order in
  // the group. The later touch of boards[0] must add nothing, so the totals stay at 3 damage and 0
  // fire rate.
  plane.InteractWith(boards[1]->BoxCollider());
  plane.InteractWith(boards[0]->BoxCollider());
  EXPECT_EQ(plane.damage, 3);
  EXPECT_EQ(plane.fireRate, 0);
}

TEST_F(RoadTemplatesTest, PickupsAndTheEndOfTheRoadAreInteractables) {
  platform::GameObject* cash = Copy(kCashPath);
  ASSERT_NE(cash->GetComponent<Cash>(), nullptr);
  EXPECT_TRUE(Inside(cash->GetComponent<Cash>()->cashObj.get(), *cash));
  ASSERT_NE(Copy(kGoalStagePath)->GetComponent<GoalStage>(), nullptr);
  platform::GameObject* end = Copy(kEndTriggerPath);
  ASSERT_NE(end->GetComponent<EndTrigger>(), nullptr);
  EXPECT_TRUE(Inside(end->GetComponent<EndTrigger>()->anchor.get(), *end));
}

}  // namespace

namespace {

TEST_F(RoadTemplatesTest, SpeedZonesAreTriggersWithTheirOwnScrollingSurface) {
  struct Case {
    const char* path;
    // Signed: the slowing zone carries -2, so a copy with the wrong sign fails.
    int speed;
  } cases[] = {{"Interactables/IncreaseSpeed", 2}, {"Interactables/DecreaseSpeed", -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    platform::GameObject* copy = Copy(c.path);
    ASSERT_NE(copy, nullptr);
    auto* zone = copy->GetComponent<ChangeMoveSpeed>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Speed, c.speed);
    auto* box = copy->GetComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_GE(box->size.x, 8.0f) << "the zone spans the whole road";
    // Has to stop the test when unset, because the next checks go through the mesh.
    ASSERT_TRUE(zone->mesh);
    EXPECT_TRUE(zone->mesh->gameObject().transform().IsChildOf(copy->transform())) << "its own surface, not the template's";
    engine.StepFrames(30);
    // Only a change is asked for, not a direction, so the same check serves both zones.
    EXPECT_NE(zone->mesh->material().mainTextureOffset.y, 0.0f) << "the surface scrolls";
  }
}

}  // namespace
