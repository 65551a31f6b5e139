// Drones: set-up from the catalogue, replacement, the firing loop with its quarter damage, the
// second muzzle after the double-plane reward, and the entrance.
#include <gtest/gtest.h>

#include "RoadContentKit.h"
#include "core/EventDispatcher.h"
#include "gameplay/DroneCollector.h"
#include "gameplay/DroneCtrl.h"
#include "gameplay/EventDefine.h"
#include "gameplay/Projectile.h"
#include "gameplay/RunFowardCtrl.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Templates.h"

namespace {

using namespace Brinehold::Skyvolt;
using RoadContent::RoadTest;

constexpr const char* kDronePath = "Drones/TestDrone";
constexpr const char* kShotPath = "Projectiles/TestDroneShot";

// Registers builders for one shot and one drone under the paths that the catalogue rows name, so
// both must be in place before a drone is set up. The builders attach by hand the parts that
// Projectile and DroneCtrl refer to.
void RegisterTestTemplates() {
  platform::Templates::Register(kShotPath, [](platform::GameObject& root) {
    auto& box = root.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = glm::vec3(0.2f);
    root.AddComponent<RunFowardCtrl>().speed = 30;
    auto& shot = root.AddComponent<Projectile>();
    shot.bullet = platform::GameObject::Create("Bullet", &root.transform());
    shot.breakEffect = platform::GameObject::Create("Break", &root.transform());
  });
  platform::Templates::Register(kDronePath, [](platform::GameObject& root) {
    auto& drone = root.AddComponent<DroneCtrl>();
    // Two muzzles 0.6 m apart, so the shots of a doubled volley can be told apart by x. Without
    // the reward a volley is a single shot.
    for (float x : {-0.3f, 0.3f}) {
      platform::GameObject* muzzle = platform::GameObject::Create("Muzzle", &root.transform());
      muzzle->transform().SetLocalPosition({x, 0, 0.5f});
      drone.shootPoints.emplace_back(muzzle);
    }
    drone.graphic = platform::GameObject::Create("Graphic", &root.transform());
    drone.appearVfx = &platform::GameObject::Create("Appear", &root.transform())->AddComponent<platform::ParticleSystem>();
    drone.levelText = &platform::GameObject::Create("Level", &root.transform())->AddComponent<platform::TextMesh>();
  });
}

class DroneTest : public RoadTest {
 public:
  DroneTest() {
    RegisterTestTemplates();
    // Level 0 gets damage 12 and fire rate 5, level 1 gets 20 and 10. Higher levels have no row,
    // which the test that asks for level 7 relies on.
    for (int level = 0; level < 2; ++level) {
      DroneInfo info;
      info.level = level;
      info.damage = 12 + 8 * level;
      info.fireRate = 5 + 5 * level;  // a volley every 2 s at level 0, 1 s at level 1
      info.fireRange = 15;
      info.model = kDronePath;
      info.projectTile = kShotPath;
      catalogue->DroneData.data.push_back(info);
    }
    platform::GameObject* player = platform::GameObject::Create("Player");
    group = &platform::GameObject::Create("DroneCollector", &player->transform())->AddComponent<DroneCollector>();
    Frame();
  }
  std::vector<Projectile*> Shots() { return platform::Object::FindObjectsOfType<Projectile>(); }
  void Raise(const auto& e) { Zelk::EventDispatcher::Instance()->Dispatch(e); }

  DroneCollector* group;
};

TEST_F(DroneTest, ShotsTakeAQuarterOfTheLevelsDamageAndAtLeastOne) {
  struct Case {
    float levelDamage;
    float shotDamage;
  };
  // The quarter is rounded down and then raised to at least 1: 6 / 4 = 1.5 gives 1, 101 / 4 =
  // 25.25 gives 25, and 0 still gives 1.
  for (Case c : {Case{12, 3}, Case{6, 1}, Case{8, 2}, Case{4, 1}, Case{0, 1}, Case{101, 25}}) {
    SCOPED_TRACE(c.levelDamage);
    catalogue->DroneData.data[0].damage = c.levelDamage;
    group->_isPlaying = true;
    group->Setup(0);  // during the run: the first volley fires at once
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->damage, c.shotDamage);
    EXPECT_GT(shots[0]->Motor()->direction.z, 0.99f) << "straight down the road";
    EXPECT_NEAR(shots[0]->lifeTime, std::min(15.0f / 30, 1.0f), 1e-5f);
    // Clears the shot from the scene, or the next case would find two.
    Zelk::PoolManager::Instance()->RecycleAll();
  }
}

TEST_F(DroneTest, DroneWaitsForTheRunThenFiresWithLevelZeroStats) {
  Raise(EventDefine::OnDroneCollected(1));
  ASSERT_TRUE(group->HasDrone());
  // Levels count from 0 but the label counts from 1.
  EXPECT_EQ(group->drone->levelText->text, "2");
  Seconds(3);
  EXPECT_TRUE(Shots().empty()) << "no fire before the run";

  Raise(EventDefine::OnStartGame());
  // The drone collected was level 1, yet starting with 0 makes it fire by the level 0 row: damage
  // 3 and a 2 s wait, not 20 / 4 = 5 and 1 s.
  group->StartDroneFire(0);  // what the plane group does when it starts firing
  ASSERT_EQ(Shots().size(), 1u);
  EXPECT_EQ(Shots()[0]->damage, 3) << "level 0: 12 / 4";
  Seconds(1.9f);  // the shot lived 15 / 30 = 0.5 s; the next volley comes after 10 / 5 = 2 s
  EXPECT_EQ(Zelk::PoolManager::Instance()->SpawnedCount(), 0u);
  Seconds(0.2f);
  EXPECT_EQ(Zelk::PoolManager::Instance()->SpawnedCount(), 1u);
  group->StopDroneFire();
  Seconds(3);
  EXPECT_EQ(Zelk::PoolManager::Instance()->SpawnedCount(), 0u) << "stopped: every shot went back";
}

TEST_F(DroneTest, DoublePlaneMakesTheDroneFireTwoShotsPerVolley) {
  group->_isPlaying = true;
  group->Setup(0);
  EXPECT_EQ(Shots().size(), 1u);
  Zelk::PoolManager::Instance()->RecycleAll();
  Raise(EventDefine::OnCollectDouble());
  // Just past the 2 s interval of level 0, so exactly one doubled volley has been fired since the
  // pool was cleared.
  Seconds(2.05f);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NE(shots[0]->transform().position().x, shots[1]->transform().position().x) << "one from each muzzle";

  // A drone collected after the reward fires doubled too.
  Zelk::PoolManager::Instance()->RecycleAll();
  group->Setup(1);
  EXPECT_EQ(Shots().size(), 2u);
}

TEST_F(DroneTest, NewDroneReplacesTheOldAndAMissingLevelLeavesNone) {
  group->_isPlaying = true;
  group->Setup(0);
  // Handles turn false when their object is destroyed, so they can be tested after the
  // replacement, where a raw pointer would dangle.
  platform::Handle<DroneCtrl> first = group->drone;
  group->Setup(1);
  platform::Handle<DroneCtrl> second = group->drone;
  Frame();
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->data.level, 1);
  EXPECT_EQ(second->transform().localPosition(), DroneCollector::DronePosition);
  // Each Setup fired one shot at once, so two means that the first drone's shot is still there.
  EXPECT_EQ(Shots().size(), 2u) << "shots in flight survive the old drone's removal";

  group->Setup(7);
  Frame();
  EXPECT_FALSE(group->HasDrone());
  EXPECT_FALSE(second);
}

TEST_F(DroneTest, DroneGrowsIntoViewWithItsEffect) {
  group->Setup(0);
  DroneCtrl* d = group->drone.get();
  Frame();
  EXPECT_EQ(d->graphic->transform().localScale(), glm::vec3(0));
  EXPECT_TRUE(d->appearVfx->gameObject().activeSelf());
  // The template hangs the text on the drone's root; under the graphic it is scaled along with it.
  EXPECT_EQ(d->levelText->transform().parent(), &d->graphic->transform());
  Seconds(0.6f);
  EXPECT_NEAR(d->graphic->transform().localScale().x, 1, 1e-4f);
  EXPECT_FALSE(d->appearVfx->gameObject().activeSelf());
}

// Steering tilts the group 15 degrees towards the turn in 0.3 s, then it levels out in 0.1 s.
TEST_F(DroneTest, GroupTiltsWhileSteeringThenLevelsOut) {
  struct Case {
    bool left;
    float roll;  // degrees about the road's axis at the end of the tilt
  };
  for (Case c : {Case{true, 15}, Case{false, -15}}) {
    SCOPED_TRACE(c.left);
    if (c.left)
      group->AnimRotateLeft();
    else
      group->AnimRotateRight();
    // Stops just short of the end of the 0.3 s tilt; the 0.2 s added later passes the 0.4 s at
    // which the group is level.
    Seconds(0.29f);
    const glm::quat tilted = group->transform().localRotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared: close to 1 means the same orientation.
    EXPECT_NEAR(std::abs(glm::dot(tilted, platform::QuatFromEuler({0, 0, c.roll}))), 1, 1e-3f);
    Seconds(0.2f);
    EXPECT_NEAR(std::abs(group->transform().localRotation().w), 1, 1e-4f) << "level again";
  }
}

}  // namespace
