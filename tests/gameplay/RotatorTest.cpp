/*
 * Checks how a Rotator spins its object over time. One test measures the total turn over half a
 * second and then ends the run to see the spin stop. The other compares the object frame by frame
 * with a twin turned by hand. Both let one frame pass before measuring, since the spin only starts
 * after the component's first run.
 */
#include "gameplay/Rotator.h"

#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::EventDefine;
using Brinehold::Skyvolt::Rotator;

class RotatorTest : public player_test::PlayerTestWorld {};

TEST_F(RotatorTest, TurnsAHundredDegreesPerSecondPerSpeedUntilTheRunEnds) {
  auto* o = platform::GameObject::Create("Saw");
  auto& r = o->AddComponent<Rotator>();
  r.direction = {0, 1, 0};
  r.speed = 0.9f;
  Frames(1);  // first run
  const glm::quat start = o->transform().rotation();
  // Speed 0.9 at 100 degrees per second over 0.5 s makes 45 degrees. The tolerance of one degree
  // leaves room for stepping in whole frames.
  Seconds(0.5f);
  float turned = glm::degrees(glm::angle(glm::inverse(start) * o->transform().rotation()));
  EXPECT_NEAR(turned, 45, 1);

  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnEndGame(true));
  const glm::quat stopped = o->transform().rotation();
  Seconds(0.5f);
  EXPECT_NEAR(glm::angle(glm::inverse(stopped) * o->transform().rotation()), 0, 1e-5);
}

// Frame by frame the spin is exactly Transform::Rotate by the frame's step, also when the step
// changes: a new speed, a new axis, a slow-motion or a longer frame.
TEST_F(RotatorTest, EachFrameTurnsExactlyAsRotatingByThatFramesStep) {
  auto* o = platform::GameObject::Create("Fan");
  o->transform().SetLocalEulerAngles({10, 20, 30});
  auto& r = o->AddComponent<Rotator>();
  r.direction = {0, 0, 1};
  r.speed = 1.5f;
  // The twin has no Rotator, so nothing but the Rotate call in the loop turns it.
  platform::GameObject* twin = platform::GameObject::Create("Twin");
  twin->transform().SetLocalRotation(o->transform().localRotation());
  Frames(1);  // Start; the spin begins with the next frame's Update

  struct Phase {
    int frames;
    float frameSeconds, timeScale, speed;
    glm::vec3 direction;
  };
  const Phase phases[] = {
      {5, 1 / 60.0f, 1, 1.5f, {0, 0, 1}},
      {3, 1 / 60.0f, 1, -2, {0, 0, 1}},
      {3, 1 / 60.0f, 1, -2, {1, 0.5f, 0}},
      {3, 1 / 60.0f, 0.25f, -2, {1, 0.5f, 0}},
      {3, 1 / 30.0f, 1, -2, {1, 0.5f, 0}},
      {2, 1 / 60.0f, 1, 1.5f, {0, 0, 1}},
  };
  auto& clock = platform::Engine::Current().clock();
  // Copied again after the first frame, so both start from identical values whatever that frame
  // did.
  twin->transform().SetLocalRotation(o->transform().localRotation());
  for (const Phase& p : phases) {
    r.speed = p.speed;
    r.direction = p.direction;
    clock.timeScale = p.timeScale;
    for (int i = 0; i < p.frames; ++i) {
      platform::Engine::Current().Step(p.frameSeconds);
      // deltaTime is read after Step, so it belongs to the frame just run, with the time scale
      // applied. In the first phase the step is 1.5 / 60 * 100 = 2.5 degrees about z.
      twin->transform().Rotate(p.direction * p.speed * clock.deltaTime * 100.0f, platform::Space::Self);
      const glm::quat a = o->transform().localRotation(), b = twin->transform().localRotation();
      // Exact equality is intended: even a rounding difference, such as from multiplying in
      // another order, fails here.
      ASSERT_TRUE(a.w == b.w && a.x == b.x && a.y == b.y && a.z == b.z)
          << "speed " << p.speed << " scale " << p.timeScale << " frame " << i;
    }
  }
  clock.timeScale = 1;
}

}  // namespace
