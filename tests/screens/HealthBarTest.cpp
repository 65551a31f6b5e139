// The obstacle's health bar: segment markers proportional to the steps, a left-anchored progress,
// animated updates, and updates ignored while hidden or without health.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "screens/HealthBar.h"

namespace {

using Brinehold::HealthBar;

class HealthBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* root = platform::GameObject::Create("Bar");
    bar = &root->AddComponent<HealthBar>();
    auto piece = [&](const char* name, float width) {
      auto* o = platform::GameObject::Create(name, &root->transform());
      o->transform().SetLocalScale(glm::vec3(width, 0.2f, 1));
      o->transform().SetLocalPosition(glm::vec3(0, 0.5f, 0.1f));
      return &o->AddComponent<platform::SpriteRenderer>();
    };
    bar->healthBarBg = piece("Background", 2);
    bar->healthBarProgress = piece("Progress", 2);
    auto* marker = platform::GameObject::Create("Step", &root->transform());
    marker->SetActive(false);
    bar->stepTemplate = marker;
  }
  platform::Transform& Progress() { return bar->healthBarProgress->transform(); }
  platform::GameObject* Marker(const char* name) {
    platform::Transform* t = bar->transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }

  platform::Engine engine;
  HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, StepsPlaceMarkersByTheirShareCountedFromTheLeft) {
  bar->Init(100, {10, 30, 60});
  // Background 2 m wide from -1 to 1: step 2 at 60 % of the width, step 1 at 90 %.
  platform::GameObject* step2 = Marker("step 2");
  platform::GameObject* step1 = Marker("step 1");
  ASSERT_TRUE(step2);
  ASSERT_TRUE(step1);
  EXPECT_FALSE(Marker("step 0"));
  EXPECT_NEAR(step2->transform().localPosition().x, -1 + 2 * 0.6f, 1e-5f);
  EXPECT_NEAR(step1->transform().localPosition().x, -1 + 2 * 0.9f, 1e-5f);
  EXPECT_FLOAT_EQ(step1->transform().localPosition().y, 0.5f);  // the background's height and depth
  EXPECT_TRUE(step1->activeSelf());
  EXPECT_FLOAT_EQ(bar->progressWidth(), 2);
}

TEST_F(HealthBarTest, ProgressShrinksFromTheRightOrGrowsWhenNotClockwise) {
  bar->Init(80, {});
  EXPECT_FALSE(Marker("step 1"));  // one step or none: no markers
  bar->UpdateHealthBarProgress(20, 0, {});
  EXPECT_FLOAT_EQ(bar->progressWidth(), 0.5f);
  EXPECT_FLOAT_EQ(Progress().localPosition().x, 0.25f - 1);  // left end stays at -1
  bar->clockwise = false;
  bar->UpdateHealthBarProgress(20, 0, {});
  EXPECT_FLOAT_EQ(bar->progressWidth(), 1.5f);
}

TEST_F(HealthBarTest, AnAnimatedUpdateRunsItsCallbackOnceAtTheEnd) {
  bar->Init(10, {});
  int done = 0;
  bar->UpdateHealthBarProgress(5, 0.5f, [&] { ++done; });
  engine.StepFrames(15);  // a quarter second: halfway
  EXPECT_EQ(done, 0);
  EXPECT_NEAR(bar->progressWidth(), 1.5f, 0.05f);
  engine.StepFrames(14);
  EXPECT_EQ(done, 0);
  engine.StepFrames(2);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(bar->progressWidth(), 1);
  engine.StepFrames(10);
  EXPECT_EQ(done, 1);
}

TEST_F(HealthBarTest, UpdatesAreIgnoredWithoutHealthOrWhileHidden) {
  int calls = 0;
  bar->Init(0, {1, 2});
  EXPECT_FALSE(Marker("step 1"));
  bar->UpdateHealthBarProgress(5, 0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  bar->Init(10, {});
  bar->Hide();
  bar->UpdateHealthBarProgress(2, 0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  bar->Show();
  EXPECT_FLOAT_EQ(bar->progressWidth(), 2);
  // Health below zero hides the bar, without a negative width.
  bar->UpdateHealthBarProgress(-3, 0, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(bar->progressWidth(), 0);
  EXPECT_FALSE(bar->gameObject().activeSelf());
}

}  // namespace
