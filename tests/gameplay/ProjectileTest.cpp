/*
 * Fires pooled shots along z at trigger boxes and checks what a hit does, what a shot ignores and
 * how a used shot comes back. Fire takes a copy from the PoolManager and then gives it range,
 * target and damage, while Box puts the thing to be hit in its path. The time steps are chosen
 * around the shot's speed of 30, so changing the template's speed shifts what each check sees.
 */
#include "gameplay/Projectile.h"

#include <gtest/gtest.h>

#include "core/PoolManager.h"
#include "gameplay/interactables/ADefender.h"
#include "tests/gameplay/PlayerTestWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Brinehold::Skyvolt::ADefender;
using Brinehold::Skyvolt::Projectile;

class Target : public ADefender {};
class Passable : public Brinehold::Skyvolt::AInteractable {};  // a group's box: no defender

class ProjectileTest : public player_test::PlayerTestWorld {
 protected:
  // Spawns at the origin, unturned, then sets the values a reused copy must get afresh on each
  // shot. The damage has a fraction on purpose: 7.9 must arrive as 7.
  Projectile& Fire(float range = 100) {
    auto* prefab = platform::Templates::Load("Test/Shot")->GetComponent<Projectile>();
    Projectile* shot = Zelk::PoolManager::Instance()->Spawn<Projectile>(prefab, nullptr, glm::vec3(0), glm::vec3(1),
                                                                         glm::quat(1, 0, 0, 0));
    shot->SetFireRange(range);
    shot->SetTarget({0, 0, 5});
    shot->SetDamage(7.9f, false);
    return *shot;
  }
  template <class T>
  T& Box(float z) {
    auto* o = platform::GameObject::Create("Thing");
    o->transform().SetPosition({0, 0, z});
    auto& box = o->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    return o->AddComponent<T>();
  }
};

// At speed 30 the shot reaches the target at z 6 within 0.2 s, inside the first 0.3 s step. The
// later checks fall at 1.8 s and 2.3 s, on either side of the return two seconds after the hit.
TEST_F(ProjectileTest, HitsTheFirstDefenderBreaksAndReturnsToThePoolTwoSecondsLater) {
  Target& target = Box<Target>(6);
  target.health = 100;
  Projectile& shot = Fire();
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(target.health, 100 - 7);  // damage truncated
  EXPECT_FALSE(shot.bullet->activeSelf());
  EXPECT_TRUE(shot.breakEffect->activeSelf());
  EXPECT_FALSE(shot.IsInteractEnable());
  const float z = shot.transform().position().z;
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(shot.transform().position().z, z);  // the motor stopped at the hit
  EXPECT_TRUE(shot.gameObject().activeInHierarchy());  // past its 1 s life: the break effect still plays
  Seconds(0.5f);
  EXPECT_FALSE(shot.gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(target.health, 93);  // one hit only
}

// In 0.3 s the shot covers about 9 units, well past the box at 3, so a stop there would fail the
// distance check.
TEST_F(ProjectileTest, FliesThroughWhatIsNoDefender) {
  Box<Passable>(3);
  Projectile& shot = Fire();
  Seconds(0.3f);
  EXPECT_TRUE(shot.bullet->activeSelf());
  EXPECT_GT(shot.transform().position().z, 8);
}

TEST_F(ProjectileTest, AReusedShotIsWholeAgain) {
  Target& target = Box<Target>(3);
  target.health = 1000;
  Projectile& first = Fire();
  Seconds(2.5f);  // hit, broken, recycled
  ASSERT_FALSE(first.gameObject().activeInHierarchy());
  // With 1000 health the target outlives the first hit and would stop the second shot too. The
  // frame after it lets the destruction take effect.
  platform::Object::Destroy(&target.gameObject());
  Frames(1);

  // Range 15 at speed 30 gives a life of 0.5 s. The checks at 0.45 s and 0.55 s lie just before
  // and just after it.
  Projectile& again = Fire(15);
  EXPECT_EQ(&again, &first);  // the same copy, from the pool
  EXPECT_TRUE(again.bullet->activeSelf());
  EXPECT_FALSE(again.breakEffect->activeSelf());
  EXPECT_TRUE(again.IsInteractEnable());
  Seconds(0.45f);
  EXPECT_GT(again.transform().position().z, 10);  // moving again
  Seconds(0.1f);
  EXPECT_FALSE(again.gameObject().activeInHierarchy());  // its own 0.5 s life
}

}  // namespace
