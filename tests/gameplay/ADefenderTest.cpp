/*
 * Checks a defender under hits: health stops at zero, death comes once and drops one cash pickup
 * worth the bonus, and the punched scale returns to rest. Each test places guards, sets health
 * and, where needed, a bonus or template, then hits them and reads the guard, the scene and the
 * player's cash.
 */
#include "tests/gameplay/RoadTestWorld.h"

#include "platform/device/Device.h"

namespace road_test {
namespace {

class ADefenderTest : public RoadTestWorld {};

int CashOnRoad() { return static_cast<int>(platform::Object::FindObjectsOfType<Cash>().size()); }

TEST_F(ADefenderTest, OverkillClampsToZeroAndDiesOnceDroppingItsCashOnce) {
  ADefender* guard = Place<ADefender>("Guard", {0, 0, 20});
  guard->SetHealth(10);
  guard->SetCashBonus(36);
  Frames(1);
  // The counter is read through the device class and not through the fixture, so only the
  // difference from this starting value is compared.
  const int vibrations = platform::Device::vibrationCount();

  // 10 - 25 would be -15, but the health must stop at 0.
  guard->TakeHit(25);
  EXPECT_EQ(guard->Health(), 0);
  EXPECT_TRUE(guard->Dead);
  EXPECT_TRUE(guard->IsDead());
  ASSERT_EQ(CashOnRoad(), 1);
  EXPECT_EQ(platform::Object::FindObjectOfType<Cash>()->value, 36u);

  guard->TakeHit(25);
  EXPECT_EQ(guard->Health(), 0);
  EXPECT_EQ(CashOnRoad(), 1) << "a dead defender drops nothing more";
  // Every hit, the first and the later ones, sounds and vibrates.
  EXPECT_EQ(platform::Device::vibrationCount() - vibrations, 2);
  std::vector<std::string> impacts;
  for (const auto& clip : PlayedClips())
    if (clip == "bulletImpactAudio") impacts.push_back(clip);
  EXPECT_EQ(impacts.size(), 2u);
}

TEST_F(ADefenderTest, DroppedCashJumpsDownToTheDefenderAndIsCollectedOnce) {
  ADefender* guard = Place<ADefender>("Guard", {2, 0, 20});
  guard->SetHealth(1);
  guard->SetCashBonus(50);
  Frames(1);
  guard->TakeHit(1);
  Cash* cash = platform::Object::FindObjectOfType<Cash>();
  ASSERT_NE(cash, nullptr);
  EXPECT_NEAR(cash->transform().position().y, 2.0f, 0.01f) << "it starts 2 m above";
  Seconds(1.1f);
  EXPECT_NEAR(glm::distance(cash->transform().position(), glm::vec3(2, 0, 20)), 0.0f, 0.01f);
  EXPECT_NEAR(cash->transform().localScale().x, 1.0f, 0.01f);

  RecordingCollector& plane = MakeCollector();
  Touch(plane, *cash);
  // A second touch must add nothing: both totals stay at 50 and do not reach 100.
  Touch(plane, *cash);
  EXPECT_EQ(Zelk::UserData::CurrentCash(), 50u);
  EXPECT_EQ(LevelStats::Instance()->EndGameInfo.CashCollected, 50u);
}

TEST_F(ADefenderTest, NoDropWithoutATemplateOrWithoutABonus) {
  // One guard lacks the bonus and the other the template, so each missing half is tried alone;
  // both must still die.
  ADefender* noBonus = Place<ADefender>("Guard");
  noBonus->SetHealth(1);
  ADefender* noTemplate = Place<ADefender>("Guard");
  noTemplate->SetHealth(1);
  noTemplate->SetCashBonus(10);
  noTemplate->cashModel = nullptr;
  Frames(1);
  noBonus->TakeHit(5);
  noTemplate->TakeHit(5);
  EXPECT_TRUE(noBonus->Dead);
  EXPECT_TRUE(noTemplate->Dead);
  EXPECT_EQ(CashOnRoad(), 0);
}

TEST_F(ADefenderTest, AHitPunchesTheScaleAndItSettlesBackAtItsOriginalScale) {
  ADefender* guard = Place<ADefender>("Guard");
  guard->transform().SetLocalScale(glm::vec3(2));
  guard->SetHealth(100);
  Frames(1);
  guard->TakeHit(1);
  Frames(3);
  EXPECT_NE(guard->transform().localScale(), glm::vec3(2)) << "mid-punch";
  // If the mid-punch scale were taken as the resting one, the guard would settle at some size
  // other than 2.
  guard->TakeHit(1);  // a second hit restarts from the resting scale
  Seconds(0.3f);
  EXPECT_NEAR(guard->transform().localScale().x, 2.0f, 1e-3f);
}

TEST_F(ADefenderTest, HealthTextShowsTheTruncatedHealth) {
  ADefender* guard = Place<ADefender>("Guard");
  auto* text = AddText(guard->gameObject(), "Health");
  guard->healthText = text;
  guard->SetHealth(12.9f);
  EXPECT_EQ(text->text, "12");
  // 12.9 - 20 is about -7.1, yet the text reads "0" because the health is clamped before it is
  // shown.
  guard->TakeHit(20);
  EXPECT_EQ(text->text, "0");
}

}  // namespace
}  // namespace road_test
