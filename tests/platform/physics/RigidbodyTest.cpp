/*
 * Checks how rigid bodies turn gravity, forces and explosions into velocity and position. Each
 * test gets a fresh engine with a physics world, spawns bodies through the fixture, sets their
 * fields or queues forces, and then advances the engine in 0.02 s ticks. Forces are queued before
 * the step that applies them, so velocities are read only after stepping.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {

class RigidbodyTest : public ::testing::Test {
 protected:
  Rigidbody& Body(glm::vec3 position, bool withCollider = false) {
    GameObject* o = GameObject::Create("plank");
    o->transform().SetPosition(position);
    if (withCollider) o->AddComponent<BoxCollider>().size = glm::vec3(2, 0.2f, 0.2f);
    return o->AddComponent<Rigidbody>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.02f);
  }
  Engine engine;
  // Must stay declared after engine, because members initialise in declaration order and this
  // initialiser calls into it.
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
};

}  // namespace

TEST_F(RigidbodyTest, GravityAcceleratesAFreeBodyAndLeavesKinematicOnesAlone) {
  Rigidbody& free = Body({0, 10, 0});
  Rigidbody& held = Body({3, 10, 0});
  held.isKinematic = true;
  held.AddForce({0, 1000, 0});
  Rigidbody& floating = Body({6, 10, 0});
  floating.useGravity = false;
  Steps(50);  // one second
  EXPECT_NEAR(free.velocity.y, -9.81f, 1e-3f);
  // Semi-implicit Euler: 9.81 * 0.02^2 * (1 + 2 + ... + 50) metres.
  EXPECT_NEAR(free.transform().position().y, 10.0f - 9.81f * 0.0004f * 1275.0f, 1e-3f);
  // Exact comparison is deliberate: a body that is never integrated keeps its position bit for
  // bit, even with a force queued on it.
  EXPECT_EQ(held.transform().position(), glm::vec3(3, 10, 0));
  EXPECT_EQ(held.velocity, glm::vec3(0));
  EXPECT_EQ(floating.transform().position(), glm::vec3(6, 10, 0));
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
  struct Case {
    ForceMode mode;
    float mass;
    float expected;  // velocity x after one step
  };
  // With a push of 10, mass 2 and a 0.02 s step, the rows expect 0.1, 0.2, 5 and 10: only Force
  // and Impulse divide by mass, only Force and Acceleration scale by the step.
  const Case cases[] = {
      {ForceMode::Force, 2, 10 / 2.0f * 0.02f},
      {ForceMode::Acceleration, 2, 10 * 0.02f},
      {ForceMode::Impulse, 2, 10 / 2.0f},
      {ForceMode::VelocityChange, 2, 10},
  };
  for (const Case& c : cases) {
    Rigidbody& b = Body({0, 0, 0});
    b.useGravity = false;
    b.mass = c.mass;
    b.AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(b.velocity.x, c.expected, 1e-5f) << static_cast<int>(c.mode);
    Steps(1);
    EXPECT_NEAR(b.velocity.x, c.expected, 1e-5f) << "a force lasts one step";
  }
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWeakerWithDistanceAndNotBeyondRadius) {
  Rigidbody& near = Body({0, 0, 2});
  Rigidbody& far = Body({0, 0, 6});
  Rigidbody& outside = Body({0, 0, 12});
  Rigidbody& above = Body({0, 0, 0});
  for (Rigidbody* b : {&near, &far, &outside, &above}) {
    b->useGravity = false;
    b->AddExplosionForce(500, {0, 0, 0}, 10);
  }
  Steps(1);
  // Fall-off is linear, 1 - distance / radius: 1 - 2/10 = 0.8 gives 8 m/s here, and 1 - 6/10 = 0.4
  // gives 4 m/s for the farther body.
  EXPECT_NEAR(near.velocity.z, 500 * 0.8f * 0.02f, 1e-4f);
  EXPECT_NEAR(far.velocity.z, 500 * 0.4f * 0.02f, 1e-4f);
  EXPECT_EQ(outside.velocity, glm::vec3(0));
  EXPECT_NEAR(above.velocity.y, 500 * 0.02f, 1e-4f) << "a body at the centre goes straight up";
}

TEST_F(RigidbodyTest, ExplosionMeasuresFromTheColliderAndUpwardsModifierLifts) {
  Rigidbody& plank = Body({0, 0, 5}, /*withCollider=*/true);  // 2 m wide: nearest point is at x = 1 ... still z 5
  plank.useGravity = false;
  plank.AddExplosionForce(100, {3, 0, 5}, 4);  // nearest point of the plank is 2 m away, its centre 3 m
  Rigidbody& lifted = Body({0, 0, 4});
  lifted.useGravity = false;
  lifted.AddExplosionForce(100, {0, 0, 0}, 0, /*upwardsModifier=*/4);  // no fall-off
  Steps(1);
  // The nearest point is (1, 0, 5), so fall-off is 1 - 2/4 = 0.5 and the speed 1 m/s; measuring
  // from the centre would give 0.25 and half that speed.
  EXPECT_NEAR(glm::length(plank.velocity), 100 * 0.5f * 0.02f, 1e-4f);
  EXPECT_LT(plank.velocity.x, 0);
  EXPECT_NEAR(lifted.velocity.y, lifted.velocity.z, 1e-4f) << "pushed from (0, -4, 0): 45 degrees up";
  EXPECT_NEAR(glm::length(lifted.velocity), 2.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DisabledBodyStopsMoving) {
  Rigidbody& b = Body({0, 10, 0});
  Steps(5);
  b.SetEnabled(false);
  // Copied after disabling, so five more steps of gravity would show up as a difference.
  glm::vec3 at = b.transform().position();
  Steps(5);
  EXPECT_EQ(b.transform().position(), at);
  EXPECT_EQ(world.bodyCount(), 0u);
}
