/*
 * Hits a guard and checks the three parts its gauge drives: the fill shortens at once, the pale
 * lost part follows after a wait, and the number swells and settles. Each test builds its own
 * world, changes the guard's health and reads the parts' x scales, letting the engine run wherever
 * time has to pass.
 */
#include "gameplay/HealthGauge.h"

#include <gtest/gtest.h>

#include "gameplay/interactables/Guard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenSystem.h"

using namespace Brinehold::Skyvolt;

namespace {

struct GaugeWorld {
  platform::Engine engine;
  platform::GameObject* root = platform::GameObject::Create("Guard");
  platform::GameObject* fill = platform::GameObject::Create("Fill", &root->transform());
  platform::GameObject* lost = platform::GameObject::Create("Lost", &root->transform());
  platform::GameObject* number = platform::GameObject::Create("Number", &root->transform());
  Guard* guard;
  HealthGauge* gauge;
  GaugeWorld() {
    engine.AddSystem<platform::TweenSystem>();
    gauge = &root->AddComponent<HealthGauge>();
    gauge->fill = fill;
    gauge->lost = lost;
    gauge->number = number;
    guard = &root->AddComponent<Guard>();
    // Four health makes each hit a quarter of the bar, so the expected shares are exact: 3/4 is
    // 0.75 after one hit and 2/4 is 0.5 after two.
    guard->SetHealth(4);
    engine.StepFrames(1);
  }
  float Length(platform::GameObject* o) const { return o->transform().localScale().x; }
};

TEST(HealthGauge, AHitShortensTheBarAtOnceAndThePaleLossCatchesUpAfterAWhile) {
  GaugeWorld w;
  EXPECT_FLOAT_EQ(w.Length(w.fill), 1);
  w.guard->TakeHit(50);   // a guard loses one health a shot, whatever its damage
  EXPECT_FLOAT_EQ(w.gauge->share(), 0.75f);
  EXPECT_FLOAT_EQ(w.Length(w.fill), 0.75f);
  EXPECT_FLOAT_EQ(w.Length(w.lost), 1) << "the pale part still shows what the hit took";
  w.engine.StepFrames(2);
  EXPECT_GT(w.number->transform().localScale().x, 1.01f) << "the number punches";
  w.guard->TakeHit(1);    // a second loss during the wait
  w.engine.Advance(0.2f);
  EXPECT_FLOAT_EQ(w.Length(w.lost), 1) << "it waits again after each loss";
  w.engine.Advance(0.5f);
  EXPECT_NEAR(w.Length(w.lost), 0.5f, 1e-4f);
  EXPECT_NEAR(w.number->transform().localScale().x, 1, 1e-4f);
}

TEST(HealthGauge, TheMostHealthSeenIsTheFullBarAndDeathEmptiesIt) {
  GaugeWorld w;
  w.guard->SetHealth(8);   // a stronger guard set after it appeared: a full bar, nothing lost
  EXPECT_FLOAT_EQ(w.gauge->full(), 8);
  EXPECT_FLOAT_EQ(w.Length(w.lost), 1);
  // Nine hits on eight health: the last one lands on an empty bar, and the share must stay at 0
  // instead of going below it.
  for (int i = 0; i < 9; ++i) w.guard->TakeHit(1);
  EXPECT_FLOAT_EQ(w.gauge->share(), 0);
  EXPECT_FLOAT_EQ(w.Length(w.fill), 0);
}

}  // namespace
