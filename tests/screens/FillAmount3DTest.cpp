// The 3D fill bar: the material's "_FillAmount" set at once or animated linearly, clamped to 0..1.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "screens/FillAmount3D.h"

namespace {

TEST(FillAmount3D, StartsAtItsStartAmountAndAnimatesLinearlyToAClampedTarget) {
  platform::Engine engine;
  engine.AddSystem<platform::TweenSystem>();
  auto* o = platform::GameObject::Create("Bar");
  o->AddComponent<platform::MeshRenderer>();
  auto& fill = o->AddComponent<Zelk::FillAmount3D>();
  fill.startAmount = 0.25f;
  engine.StepFrames(1);
  EXPECT_FLOAT_EQ(fill.CurrentAmount(), 0.25f);
  EXPECT_FLOAT_EQ(o->GetComponent<platform::MeshRenderer>()->material().GetFloat("_FillAmount"), 0.25f);

  fill.DoFillAmount(3, 1);  // beyond the bar: 1
  EXPECT_FLOAT_EQ(fill.targetAmount, 1);
  engine.StepFrames(30);
  EXPECT_NEAR(fill.CurrentAmount(), 0.625f, 0.03f);
  engine.StepFrames(32);
  EXPECT_FLOAT_EQ(fill.CurrentAmount(), 1);

  fill.DoFillAmount(-1, 0);
  EXPECT_FLOAT_EQ(fill.CurrentAmount(), 0);
  // A new fill replaces the running one.
  fill.DoFillAmount(1, 1);
  engine.StepFrames(10);
  fill.DoFillAmount(0.5f, 0);
  engine.StepFrames(60);
  EXPECT_FLOAT_EQ(fill.CurrentAmount(), 0.5f);
}

}  // namespace
