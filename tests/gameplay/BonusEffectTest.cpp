/*
 * Exercises the floating bonus label: the sign and colour it gives a value, then its rise, fade
 * and switch-off. The fixture hangs an inactive label under a plane, and ShowBonusEffect is what
 * switches it on. The timing test advances the clock in steps, so its checks depend on the time
 * added since the latest call.
 */
#include "gameplay/BonusEffect.h"

#include <gtest/gtest.h>

#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::BonusEffect;

class BonusEffectTest : public player_test::PlayerTestWorld {
 protected:
  void SetUp() override {
    PlayerTestWorld::SetUp();
    auto* plane = platform::GameObject::Create("Plane");
    plane->transform().SetPosition({2, 0, 30});
    label = platform::GameObject::Create("Label", &plane->transform());
    text = &label->AddComponent<platform::TextMesh>();
    effect = &label->AddComponent<BonusEffect>();
    effect->bonusText = text;
    label->SetActive(false);
  }
  platform::GameObject* label = nullptr;
  platform::TextMesh* text = nullptr;
  BonusEffect* effect = nullptr;
};

TEST_F(BonusEffectTest, GainsReadPlusInYellowLossesMinusInRed) {
  struct Case {
    float value;
    const char* text;
    bool gain;
  };
  // Zero takes no sign but shares the loss colour, and 2.5 keeps its fraction.
  for (const Case& c : {Case{5, "+5", true}, Case{-2, "-2", false}, Case{0, "0", false}, Case{2.5f, "+2.5", true}}) {
    effect->ShowBonusEffect(c.value, {}, 0);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(text->color, c.gain ? effect->colorIncrease : effect->colorDecrease) << c.value;
  }
}

TEST_F(BonusEffectTest, RisesFadesAndGoesOffAfterOneSecondAndANewBonusRestartsIt) {
  effect->ShowBonusEffect(3, {}, 0);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(label->transform().localPosition(), glm::vec3(0));
  Seconds(0.45f);
  EXPECT_GT(label->transform().localPosition().y, 1);
  EXPECT_FLOAT_EQ(text->color.a, 1);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(text->color.a, 0);  // faded by 0.7 s
  EXPECT_TRUE(label->activeSelf());

  effect->ShowBonusEffect(4, {}, 0);  // restarts from the plane
  EXPECT_FLOAT_EQ(text->color.a, 1);
  EXPECT_EQ(label->transform().localPosition(), glm::vec3(0));
  // The first bonus started 0.75 s before this one, so its leftover switch-off would land 0.25 s
  // into this run; still being active at 0.95 s shows that it was dropped.
  Seconds(0.95f);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_NEAR(label->transform().localPosition().y, 1.5f, 0.1f);
  Seconds(0.1f);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FLOAT_EQ(label->transform().localPosition().y, 1.5f);
}

}  // namespace
