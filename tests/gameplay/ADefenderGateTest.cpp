/*
 * Checks the numbers that road tables show and how hits change them. Expected results stand in
 * lists of cases that the tests loop over. The tests with a fixture place real tables, set their
 * step and health, hit them, and then read back health, texts, outline and the active side.
 */
#include <cmath>

#include "tests/gameplay/RoadTestWorld.h"

namespace road_test {
namespace {

class ADefenderGateTest : public RoadTestWorld {};

TEST(ADefenderGate, ValueTextShowsAPlusOnlyAboveZero) {
  // The sign is judged before the fraction is cut off towards zero: 0.5 is above zero and so reads
  // "+0", while -2.7 reads "-2". Not-a-number gets no sign and reads "0".
  const struct {
    float value;
    const char* text;
  } cases[] = {{5, "+5"}, {1.9f, "+1"}, {0.5f, "+0"}, {0, "0"}, {-2.7f, "-2"}, {-40, "-40"},
               // beyond a 64-bit count (a level file may set such a value): the nearest end
               {2.2e26f, "+9223372036854775807"}, {-2.2e26f, "-9223372036854775808"},
               {INFINITY, "+9223372036854775807"}, {std::nanf(""), "0"}};
  for (const auto& c : cases) EXPECT_EQ(ADefenderGate::ValueText(c.value), c.text) << c.value;
}

TEST_F(ADefenderGateTest, ATableClimbsByItsStepAndASumOfZeroBecomesOne) {
  const struct {
    float start, step;
    int hits;
    float expected;
  } cases[] = {
      {-3, 1, 1, -2}, {-3, 1, 2, -1}, {-3, 1, 3, 1}, {-3, 1, 4, 2},  // -3, -2, -1, then 0 becomes +1
      {-1, 1, 1, 1},                                                 // never 0
      {-4, 2, 2, 1},                                                 // -2, then 0 becomes 1
      {1, -1, 1, 1},                                                 // going down through 0 too
      {5, 2, 10, 25},
  };
  for (const auto& c : cases) {
    FireRateTable* table = Place<FireRateTable>("FireRateTable");
    // This field is what one hit adds to the health: 5 with step 2 after ten hits is 5 + 10 * 2 =
    // 25.
    table->damageCollected = c.step;
    table->SetHealth(c.start);
    for (int i = 0; i < c.hits; ++i) table->TakeHit(1000);  // the shot's damage plays no part
    EXPECT_EQ(table->Health(), c.expected) << c.start << " step " << c.step << " x" << c.hits;
    EXPECT_FALSE(table->Dead) << "tables never die";
  }
}

TEST_F(ADefenderGateTest, RedBelowZeroGreenFromZeroAndBothTextsFollow) {
  FireRateTable* table = Place<FireRateTable>("FireRateTable");
  table->healthTextRed = AddText(table->gameObject(), "RedValue");
  table->damageCollected = 1;
  // No frame is run before the checks, so setting the health and taking a hit must each switch the
  // sides and rewrite the texts at once.
  table->SetHealth(-2);
  EXPECT_TRUE(table->redTable->activeSelf());
  EXPECT_FALSE(table->greenTable->activeSelf());
  EXPECT_EQ(table->healthText->text, "-2");
  EXPECT_EQ(table->healthTextRed->text, "-2");
  table->TakeHit(1);
  table->TakeHit(1);  // -1, then 0 becomes +1
  EXPECT_FALSE(table->redTable->activeSelf());
  EXPECT_TRUE(table->greenTable->activeSelf());
  EXPECT_EQ(table->healthText->text, "+1");
}

TEST_F(ADefenderGateTest, StepTextShowsTheStepAsWrittenAndANegativeStepOutlinedInRed) {
  const struct {
    float step;
    const char* text;
    bool red;
  } cases[] = {{5, "5", false}, {-2, "-2", true}, {0.5f, "0.5", false}};
  for (const auto& c : cases) {
    DamageTable* table = Place<DamageTable>("DamageTable");
    table->damageCollectedTxt = AddText(table->gameObject(), "Step");
    table->damageCollected = c.step;
    Frames(1);
    EXPECT_EQ(table->damageCollectedTxt->text, c.text);
    const platform::TextMesh& step = *table->damageCollectedTxt;
    // A red colour counts only with a width above zero, since an outline of no width is not seen.
    const bool outlinedRed = step.outlineWidth > 0 && step.outlineColor == platform::Color(1, 0, 0, 1);
    EXPECT_EQ(outlinedRed, c.red) << c.step;
    EXPECT_EQ(step.color, platform::Color::White()) << "the outline goes round the step's own colour";
  }
}

}  // namespace
}  // namespace road_test
