// Pillars of the end-of-run rows: shot down for their cash, and the first standing one the plane
// touches ends the run with its row as the score.
#include <gtest/gtest.h>

#include "RoadContentKit.h"
#include "core/EventDispatcherExtension.h"
#include "gameplay/EventDefine.h"
#include "gameplay/LevelStats.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/Pillar.h"
#include "persistence/UserData.h"
#include "platform/render/TextMesh.h"

namespace {

using namespace Brinehold::Skyvolt;
using RoadContent::RoadTest;

class PillarTest : public RoadTest {
 public:
  // A pillar with a body, a break effect, two cash objects (hidden) and a value text.
  Pillar& MakePillar(float health, glm::vec3 pos = {}, uint64_t cash = 0) {
    Pillar& p = Spawn<Pillar>("Pillar", pos, {2, 4, 1});
    p.block = Child(p.gameObject(), "Block");
    p.breakEffect = Child(p.gameObject(), "Break", false);
    p.cashGroup = {Child(p.gameObject(), "Cash0", false), Child(p.gameObject(), "Cash1", false)};
    p.healthText = &Child(p.gameObject(), "Text")->AddComponent<platform::TextMesh>();
    p.cashModel = CashTemplate();
    p.health = health;
    p.SetCashBonus(cash);
    return p;
  }
  platform::GameObject* CashTemplate() {
    if (!cashTemplate) {
      cashTemplate = &engine.CreateTemplate("Cash");
      cashTemplate->AddComponent<platform::BoxCollider>().isTrigger = true;
      cashTemplate->AddComponent<Cash>();
    }
    return cashTemplate;
  }
  std::vector<Cash*> Dropped() { return platform::Object::FindObjectsOfType<Cash>(); }

  platform::GameObject* cashTemplate = nullptr;
};

TEST_F(PillarTest, ShotsLowerHealthAndTheBreakingHitDropsCashOnce) {
  Pillar& p = MakePillar(10, {0, 0, 30}, 40);
  platform::Handle<Pillar> alive(&p);
  Frame();
  p.TakeHit(4);
  EXPECT_EQ(p.health, 6);
  EXPECT_EQ(p.healthText->text, "6");
  EXPECT_FALSE(p.Dead);
  EXPECT_TRUE(Dropped().empty());

  p.TakeHit(25);
  EXPECT_EQ(p.health, 0);
  EXPECT_TRUE(p.Dead);
  EXPECT_EQ(p.healthText->text, "0");
  EXPECT_FALSE(p.IsInteractEnable());
  EXPECT_FALSE(p.block->activeSelf());
  EXPECT_TRUE(p.breakEffect->activeSelf());
  ASSERT_EQ(Dropped().size(), 1u);
  EXPECT_EQ(Dropped()[0]->value, 40u);

  p.TakeHit(25);  // a later hit on the broken pillar changes nothing
  EXPECT_EQ(p.health, 0);
  EXPECT_EQ(p.healthText->text, "0");
  EXPECT_EQ(Dropped().size(), 1u);

  Seconds(1.9f);
  EXPECT_TRUE(alive);
  Seconds(0.2f);
  EXPECT_FALSE(alive);
}

TEST_F(PillarTest, PercentDisplayHoldsUntilTheFirstHit) {
  struct Case {
    bool customData;
    bool showPercent;
    const char* before;
  };
  for (Case c : {Case{false, true, "100%"}, Case{false, false, "50"}, Case{true, true, "100%"},
                 Case{true, false, "50"}}) {
    SCOPED_TRACE(testing::Message() << "customData " << c.customData << " showPercent " << c.showPercent);
    Pillar& p = MakePillar(50);
    p.customData = c.customData;
    if (c.customData)
      p.showPercent = c.showPercent;
    else
      p.Preload(c.showPercent);  // what the spawner does before the pillar's first frame
    Frame();
    EXPECT_EQ(p.healthText->text, c.before);
    EXPECT_TRUE(p.cashGroup[0]->activeSelf());
    EXPECT_FALSE(p.cashGroup[1]->activeSelf());
    p.TakeHit(1);
    EXPECT_EQ(p.healthText->text, "49");
  }
}

TEST_F(PillarTest, TouchByTheCollectorEndsTheRunOnceWithItsRow) {
  std::vector<int> scores;
  platform::GameObject* listener = platform::GameObject::Create("Listener");
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGetHighScore>(
      &listener->AddComponent<platform::Component>(),
      [&scores](EventDefine::OnGetHighScore e) { scores.push_back(e.highScore); }, false);
  Pillar& p = MakePillar(100);
  p.GetRowIndex(4);
  RoadContent::RecordingCollector& plane = Collector();
  Frame();

  p.OnInteract(nullptr);  // not a collector: nothing
  EXPECT_TRUE(p.IsInteractEnable());
  p.OnInteract(&plane);
  p.OnInteract(&plane);
  EXPECT_EQ(plane.calls, std::vector<std::string>{"EndGame:1"});
  EXPECT_EQ(scores, std::vector<int>{4});
  EXPECT_FALSE(p.IsInteractEnable());
  EXPECT_FALSE(p.Dead);
}

// The plane flies through the rows: the first row is shot down, so the standing pillar of the
// second row stops it, scores 1 and, over a stored 0, becomes the new high score.
TEST_F(PillarTest, FlyingIntoTheSecondRowScoresOne) {
  Zelk::UserData::SaveHighScore(0);
  platform::GameObject::Create("LevelStats")->AddComponent<LevelStats>();
  Pillar& first = MakePillar(5, {0, 0, 10});
  first.GetRowIndex(0);
  Pillar& second = MakePillar(5, {0, 0, 20});
  second.GetRowIndex(1);
  RoadContent::RecordingCollector& plane = Collector();
  plane.transform().SetPosition({0, 0, 0});
  Frame();
  first.TakeHit(5);
  for (int i = 0; i < 120 && plane.endGames == 0; ++i) {
    plane.transform().SetPosition(plane.transform().position() + glm::vec3(0, 0, 0.25f));
    Frame();
  }
  EXPECT_EQ(plane.endGames, 1);
  EXPECT_NEAR(plane.transform().position().z, 20 - 1, 0.6f);  // stopped at the second row's box
  EXPECT_EQ(Zelk::UserData::GetHighScore(), 1);
  EXPECT_FALSE(second.Dead);
}

}  // namespace
