/*
 * Checks what happens when triggers meet on the road: a collector reaching a collectable makes two
 * calls in a fixed order, cash goes to both the balance and the run's statistics, and a continuous
 * attacker reports start, hits and end to a defender. Probes derived from the game's own classes
 * log or count the calls. Contacts come from moving a transform and then stepping the engine, so
 * results are read only after frames have run.
 */
#include "tests/gameplay/RoadTestWorld.h"

namespace road_test {
namespace {

class ACollectorTest : public RoadTestWorld {};

// An interactable that is also collectable and writes down the order of the calls it gets.
class OrderProbe : public ACollectable {
 public:
  // Borrowed from the test and used without a null check, so it must be set before the first
  // contact.
  std::vector<std::string>* log = nullptr;
  void OnInteract(IInteractable* other) override { log->push_back(other ? "OnInteract" : "OnInteract(null)"); }
  void OnCollected(ICollector* collector) override { log->push_back(collector ? "OnCollected" : "OnCollected(null)"); }
};

TEST_F(ACollectorTest, OneContactCallsOnInteractThenOnCollected) {
  std::vector<std::string> log;
  auto* o = platform::GameObject::Create("Probe");
  AddTrigger(*o);
  o->AddComponent<OrderProbe>().log = &log;
  RecordingCollector& plane = MakeCollector(glm::vec3(0, 0, 5));
  Frames(1);
  plane.transform().SetPosition(glm::vec3(0));  // flies into the probe
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"OnInteract", "OnCollected"}));
}

TEST_F(ACollectorTest, ContactsWithNothingToInteractWithDoNothing) {
  auto* wall = platform::GameObject::Create("Wall");
  auto& box = AddTrigger(*wall);
  RecordingCollector& plane = MakeCollector();
  plane.InteractWith(nullptr);
  plane.InteractWith(&box);
  EXPECT_TRUE(plane.calls.empty());
}

TEST_F(ACollectorTest, CashPickupsAddToTheBalanceAndToTheRunsCashCollected) {
  // Starting from 100 keeps the two totals apart: 25 picked up gives 125 in the balance but 25 for
  // the run.
  Zelk::UserData::SetCash(100, false);
  Cash* cash = Place<Cash>("Cash");
  cash->SetValue(25);
  RecordingCollector& plane = MakeCollector();
  Touch(plane, *cash);
  EXPECT_EQ(Zelk::UserData::CurrentCash(), 125u);
  EXPECT_EQ(LevelStats::Instance()->EndGameInfo.CashCollected, 25u);
  EXPECT_FALSE(cash->IsInteractEnable());
  // The two waits bracket the end of the burst: still there at 1.9 s, gone by 2.1 s.
  Seconds(1.9f);
  EXPECT_TRUE(cash->gameObject().activeSelf()) << "the burst plays for 2 s";
  Seconds(0.2f);
  EXPECT_EQ(platform::Object::FindObjectOfType<Cash>(), nullptr);
}

// A defender that records the continuous attacker's calls.
class DefenseProbe : public ADefender {
 public:
  int starts = 0, ends = 0, hits = 0;
  void StartDefense() override { ++starts; }
  void EndDefense() override { ++ends; }
  void TakeHit(float) override { ++hits; }
};

class Burner : public AAttackerContinuous {};

TEST_F(ACollectorTest, AContinuousAttackerStartsHitsEveryStepAndEnds) {
  auto* target = platform::GameObject::Create("Target");
  AddTrigger(*target);
  auto& probe = target->AddComponent<DefenseProbe>();
  auto* flame = platform::GameObject::Create("Flame");
  flame->transform().SetPosition(glm::vec3(0, 0, -5));
  AddTrigger(*flame);
  flame->AddComponent<Burner>().damage = 3;
  Frames(1);
  flame->transform().SetPosition(glm::vec3(0));
  engine.Advance(0.2f);  // ten physics steps inside
  EXPECT_EQ(probe.starts, 1);
  // Eight of about ten steps leaves room for the step in which the contact is first noticed.
  EXPECT_GE(probe.hits, 8);
  EXPECT_EQ(probe.ends, 0);
  flame->transform().SetPosition(glm::vec3(0, 0, 5));
  const int hitsInside = probe.hits;
  engine.Advance(0.1f);
  EXPECT_EQ(probe.ends, 1);
  EXPECT_LE(probe.hits - hitsInside, 1) << "no hits once it has left";
}

}  // namespace
}  // namespace road_test
