// Road content in the real game scene: guards shooting the plane, the double-plane table doubling
// the drone's volleys, a pillar row ending the run.
#include <gtest/gtest.h>

#include "GameSceneWorld.h"
#include "core/PoolManager.h"
#include "gameplay/DroneCollector.h"
#include "gameplay/DroneCtrl.h"
#include "gameplay/Projectile.h"
#include "gameplay/interactables/GuardGun.h"
#include "gameplay/interactables/Pillar.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace {

using namespace Brinehold::Skyvolt;
using scenario::GameSceneWorld;

class ContentScenarioTest : public GameSceneWorld {
 public:
  platform::GameObject* PlaceTemplate(const char* path, glm::vec3 at) {
    platform::GameObject* t = platform::Templates::Load(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? platform::Object::Instantiate(*t, at, glm::quat(1, 0, 0, 0)) : nullptr;
  }
  // Drone shots in flight and their muzzles' x.
  std::vector<float> DroneShotsX() {
    std::vector<float> xs;
    for (Projectile* p : platform::Object::FindObjectsOfType<Projectile>())
      if (p->damage == DroneCollector::ShotDamage(droneDamage)) xs.push_back(p->transform().position().x);
    return xs;
  }
  float droneDamage = 0;
};

// A shooting guard ahead fires back along the road; its shots reach the plane and cost years.
TEST_F(ContentScenarioTest, GuardShotsCostThePlaneYears) {
  LoadGameScene();
  ClearRoad();
  platform::GameObject* g = PlaceTemplate(kGuardPath, {PlayerAt().x, 0, PlayerAt().z + 14});
  auto* gun = g->GetComponent<GuardGun>();
  gun->fireRate = 20;  // a shot every half second
  gun->damage = 2;
  gun->SetHealth(100000);  // the plane's own shots must not bring it down before it fires
  Frames(1);
  group->CollectYear(5);  // a plane never falls below its model's base year: give it some to lose
  const float before = group->yearCollected;
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return group->yearCollected <= before - 2; }, 3));
  EXPECT_EQ(group->yearCollected, before - 2) << "one shot, its damage in years";
}

// The plane takes the double-plane table with a drone flying: from then on each volley is two shots.
TEST_F(ContentScenarioTest, DoubleTableMakesTheDroneFireTwoShots) {
  LoadGameScene();
  ClearRoad();
  auto* drones = engine.FindObjectOfType<DroneCollector>();
  ASSERT_NE(drones, nullptr);
  StartRun();
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnDroneCollected(0));
  ASSERT_TRUE(drones->HasDrone());
  droneDamage = GameData::Ins()->DroneData.GetDroneInfo(0).damage;
  Frames(1);
  EXPECT_EQ(DroneShotsX().size(), 1u) << "one shot per volley to begin with";

  PlaceTemplate(kDoubleModelTablePath, {PlayerAt().x, 0, PlayerAt().z + 6});
  ASSERT_TRUE(RunUntil([&] { return drones->drone && drones->drone->isDouble; }, 3)) << "the planes took the table";
  const float interval = GameData::Ins()->PlaneData.FireRateFactor / drones->drone->fireRate;
  Zelk::PoolManager::Instance()->RecycleAll();
  ASSERT_TRUE(RunUntil([&] { return !DroneShotsX().empty(); }, interval + 0.5f));
  const auto xs = DroneShotsX();
  ASSERT_EQ(xs.size(), 2u);
  EXPECT_NE(xs[0], xs[1]) << "one from each muzzle";
}

// The drone flies above the planes: its shots still hit a guard standing in its lane.
TEST_F(ContentScenarioTest, DroneShotsHitGuards) {
  LoadGameScene();
  ClearRoad();
  auto* drones = engine.FindObjectOfType<DroneCollector>();
  StartRun();
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnDroneCollected(0));
  ASSERT_TRUE(drones->HasDrone());
  group->StopFireAll();  // only the drone fires
  drones->StartDroneFire(0);
  const glm::vec3 muzzle = drones->drone->shootPoints[0]->transform().position();
  platform::GameObject* g = PlaceTemplate(kGuardPath, {muzzle.x, 0, muzzle.z + 8});
  auto* gun = g->GetComponent<GuardGun>();
  gun->fireRate = 0;
  gun->SetHealth(50);
  ASSERT_TRUE(RunUntil([&] { return gun->health < 50; }, 6)) << "a drone shot reached the guard";
}

}  // namespace
