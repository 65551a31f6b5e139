// The fly-to-counter effect: with no effect in the scene the caller still gets its callback at
// once; with one, each item bursts out around the start (one per frame), lands on the target, runs
// the callback once and is gone.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/tween/TweenSystem.h"
#include "screens/ItemCollectEffect.h"
#include "tests/support/LogCapture.h"

namespace {

using Brinehold::ItemCollectEffect;

class ItemCollectEffectTest : public ::testing::Test {
 protected:
  ItemCollectEffectTest() {
    engine.AddSystem<platform::TweenSystem>();
    platform::Random::InitState(3);
  }
  // The effect under a root at the origin, its hidden item template beside it.
  ItemCollectEffect& Effect() {
    platform::GameObject* root = platform::GameObject::Create("Canvas");
    platform::GameObject* host = platform::GameObject::Create("ItemCollectEffect", &root->transform());
    auto& effect = host->AddComponent<ItemCollectEffect>();
    platform::GameObject* item = platform::GameObject::Create("Coin", &root->transform());
    item->transform().SetLocalScale(glm::vec3(2));
    item->SetActive(false);
    effect.itemTemplate = item;
    engine.StepFrames(1);
    return effect;
  }
  // The flying copies now (the template itself stays hidden).
  std::vector<platform::GameObject*> Flying(const ItemCollectEffect& effect) const {
    std::vector<platform::GameObject*> copies;
    platform::Transform& parent = *effect.itemTemplate->transform().parent();
    for (size_t i = 0; i < parent.childCount(); ++i) {
      platform::GameObject& o = parent.GetChild(i)->gameObject();
      if (&o != effect.itemTemplate.get() && o.activeSelf() && o.name().find("Coin") == 0) copies.push_back(&o);
    }
    return copies;
  }

  platform::Engine engine;
};

TEST_F(ItemCollectEffectTest, WithoutAnEffectInTheSceneTheCallbackRunsAtOnceAndTheErrorIsLogged) {
  testing_support::ScopedLogCapture log;
  int finished = 0;
  ItemCollectEffect::Collect({0, 0, 0}, {1, 1, 0}, [&] { ++finished; }, 5);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(log.Contains("ItemCollectEffect not found in scene"));
}

TEST_F(ItemCollectEffectTest, ItemsLeaveOnePerFrameAroundTheStartAndEachLandsOnceOnTheTarget) {
  ItemCollectEffect& effect = Effect();
  int finished = 0;
  const glm::vec3 from(0, 0, 0), target(300, 500, 0);
  ItemCollectEffect::Collect(from, target, [&] { ++finished; }, 3);
  ASSERT_EQ(Flying(effect).size(), 1u);
  engine.StepFrames(1);
  ASSERT_EQ(Flying(effect).size(), 2u);
  engine.StepFrames(1);
  std::vector<platform::GameObject*> items = Flying(effect);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->transform().localScale(), glm::vec3(2)) << "at the template's scale";

  // Out-back to a spot 50 to 99 units away (overshooting it a little on the way) in 0.7 s...
  engine.StepFrames(38);  // 40 frames since the first left
  for (platform::GameObject* item : items) {
    float away = glm::length(item->transform().localPosition() - from);
    EXPECT_GE(away, 45.0f);
    EXPECT_LE(away, 110.0f);
  }
  // ... then onto the target in 0.5 s, shrinking away from 1.2 s to 1.3 s: each callback once
  // as its item goes.
  engine.StepFrames(35);  // 75 frames
  for (platform::GameObject* item : items) EXPECT_NEAR(glm::length(item->transform().position() - target), 0, 0.5f);
  EXPECT_EQ(finished, 0) << "still shrinking";
  engine.StepFrames(9);   // 84 frames
  EXPECT_EQ(finished, 3);
  EXPECT_TRUE(Flying(effect).empty());
  engine.StepFrames(60);
  EXPECT_EQ(finished, 3);
}

TEST_F(ItemCollectEffectTest, ASingleItemFliesStraightFromTheStart) {
  ItemCollectEffect& effect = Effect();
  int finished = 0;
  ItemCollectEffect::Collect({10, 20, 0}, {0, 0, 0}, [&] { ++finished; }, 0);  // at least one
  engine.StepFrames(30);
  std::vector<platform::GameObject*> items = Flying(effect);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(glm::length(items[0]->transform().localPosition() - glm::vec3(10, 20, 0)), 0, 0.5f);
  engine.StepFrames(80);
  EXPECT_EQ(finished, 1);
}

}  // namespace
