#include "gameplay/ChangeMoveSpeed.h"

#include <gtest/gtest.h>

#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::ChangeMoveSpeed;

class ChangeMoveSpeedTest : public player_test::PlayerTestWorld {
 protected:
  void SetUp() override {
    PlayerTestWorld::SetUp();
    p = BuildPlayer(10);
  }
  // A zone 4 m long on the road at z = 10, with its trigger box.
  ChangeMoveSpeed& Zone(int speed, float affectTime = 1) {
    auto* o = platform::GameObject::Create("SpeedZone");
    o->transform().SetPosition({0, 0, 10});
    auto& box = o->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = {8, 1, 4};
    auto& zone = o->AddComponent<ChangeMoveSpeed>();
    zone.Speed = speed;
    zone.affectTime = affectTime;
    return zone;
  }
  Player p;
};

TEST_F(ChangeMoveSpeedTest, ASpeedUpLastsItsAffectTime) {
  ChangeMoveSpeed& zone = Zone(2, 1);
  Frames(1);
  zone.OnCollected(p.group);
  EXPECT_FLOAT_EQ(p.motor->speed, 20);
  Seconds(0.95f);
  EXPECT_FLOAT_EQ(p.motor->speed, 20);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(p.motor->speed, 10);
}

TEST_F(ChangeMoveSpeedTest, ASlowDownHoldsUntilTheGroupLeavesTheZoneAndFiresOnce) {
  ChangeMoveSpeed& zone = Zone(-2);
  p.root->transform().SetPosition({0, 0, 10});  // the plane is inside the zone
  Frames(1);
  zone.OnCollected(p.group);
  EXPECT_FLOAT_EQ(p.motor->speed, 5);
  EXPECT_TRUE(p.group->IsInteractEnable());  // the group's own box tells when it leaves
  zone.OnCollected(p.group);                 // a second pass (or the drone group) does nothing
  EXPECT_FLOAT_EQ(p.motor->speed, 5);

  Seconds(0.5f);  // still inside
  EXPECT_FLOAT_EQ(p.motor->speed, 5);
  p.root->transform().SetPosition({0, 0, 20});
  Frames(2);
  EXPECT_FLOAT_EQ(p.motor->speed, 10);
  EXPECT_FALSE(p.group->IsInteractEnable());

  p.root->transform().SetPosition({0, 0, 10});  // knocked back into it and out again
  Frames(2);
  p.root->transform().SetPosition({0, 0, 20});
  Frames(2);
  EXPECT_FLOAT_EQ(p.motor->speed, 10);
}

TEST_F(ChangeMoveSpeedTest, ZeroDoesNothingAndTheSurfaceScrolls) {
  auto* o = platform::GameObject::Create("Surface");
  auto& mesh = o->AddComponent<platform::MeshRenderer>();
  ChangeMoveSpeed& zone = Zone(0);
  zone.mesh = &mesh;
  Frames(1);
  zone.OnCollected(p.group);
  EXPECT_TRUE(zone.isTriggered);
  EXPECT_FLOAT_EQ(p.motor->speed, 10);
  Seconds(2.5f);
  EXPECT_NEAR(mesh.material().mainTextureOffset.y, -5, 0.1);
}

}  // namespace
