// The value tables taken by the collector: what each gives, the sound, once only, and the removal.
#include <cmath>
#include <cstdint>

#include "tests/gameplay/RoadTestWorld.h"

namespace road_test {
namespace {

// Builds single tables and hands them to a RecordingCollector, which logs each collect operation
// with its amount, so a test can compare both what was given and how often.
class UpgradeTablesTest : public RoadTestWorld {
 protected:
  // A table of class T with value `value`, as a copy of a plain template.
  template <class T>
  T* MakeTable(float value, platform::Transform* parent = nullptr) {
    auto* o = platform::GameObject::Create(std::string(Zelk::TypeKey::Name<T>()), parent);
    T& table = AddTable<T>(*o);
    // A table's value is its health, which is why hits can change what it gives before it is
    // taken.
    table.SetHealth(value);
    return &table;
  }
  // Keeps play order and repeats, so a sound played twice shows up as two entries, while clips
  // other than the two gate sounds cannot disturb an exact comparison.
  std::vector<std::string> GateSounds() const {
    std::vector<std::string> out;
    for (const auto& clip : PlayedClips())
      if (clip == "gateUpAudio" || clip == "gateDownAudio") out.push_back(clip);
    return out;
  }
};

TEST_F(UpgradeTablesTest, EachTableGivesItsValueToItsOwnCollectOperation) {
  // Days and months reach the collector as years: 730 / 365 = 2 and 6 / 12 = 0.5. The sign of the
  // value picks the sound, up for a gain and down for a loss.
  const struct {
    const char* kind;
    float value;
    const char* call;
    const char* sound;
  } cases[] = {
      {"DamageTable", 5, "Damage 5", "gateUpAudio"},      {"DamageTable", -2, "Damage -2", "gateDownAudio"},
      {"FireRateTable", 1, "FireRate 1", "gateUpAudio"},  {"FireRangeTable", -4, "FireRange -4", "gateDownAudio"},
      {"YearTable", 10, "Year 10", "gateUpAudio"},        {"DayTable", 730, "Year 2", "gateUpAudio"},
      {"MonthTable", 6, "Year 0.5", "gateUpAudio"},       {"MonthTable", -6, "Year -0.5", "gateDownAudio"},
  };
  for (const auto& c : cases) {
    // Without this the sounds of earlier rows would still be in the log and the single-entry
    // comparison would fail from the second row on.
    audio->nullBackend()->Clear();
    ICollectable* table = nullptr;
    const std::string kind = c.kind;
    if (kind == "DamageTable") table = MakeTable<DamageTable>(c.value);
    if (kind == "FireRateTable") table = MakeTable<FireRateTable>(c.value);
    if (kind == "FireRangeTable") table = MakeTable<FireRangeTable>(c.value);
    if (kind == "YearTable") table = MakeTable<YearTable>(c.value);
    if (kind == "DayTable") table = MakeTable<DayTable>(c.value);
    if (kind == "MonthTable") table = MakeTable<MonthTable>(c.value);
    // The kinds are matched as text, so a row whose name has no branch above leaves the pointer
    // null and stops here.
    ASSERT_NE(table, nullptr);
    RecordingCollector& plane = MakeCollector();
    table->OnCollected(&plane);
    EXPECT_EQ(plane.calls, std::vector<std::string>{c.call}) << c.kind << " " << c.value;
    EXPECT_EQ(GateSounds(), std::vector<std::string>{c.sound}) << c.kind << " " << c.value;
  }
}

TEST_F(UpgradeTablesTest, AFireRateTableAtMinusThreeShowsPlusOneAfterThreeHitsAndGivesIt) {
  FireRateTable* table = MakeTable<FireRateTable>(-3);
  // This is the amount one hit adds to the value. The 12 passed to TakeHit does not count towards
  // it: a hit moves -3 to -2, not to 9.
  table->damageCollected = 1;
  Frames(1);
  // -3 shown, then -2, -1, and the hit that would make 0 makes +1: four values, three hits.
  for (int hit = 0; hit < 2; ++hit) table->TakeHit(12);
  EXPECT_EQ(table->healthText->text, "-1");
  table->TakeHit(12);
  EXPECT_EQ(table->healthText->text, "+1");
  // The collector must receive the value as raised by the hits, not the -3 the table was made
  // with.
  RecordingCollector& plane = MakeCollector();
  table->OnCollected(&plane);
  EXPECT_EQ(plane.calls, std::vector<std::string>{"FireRate 1"});
}

TEST_F(UpgradeTablesTest, ATableIsTakenOnceFoldsAndGoesAfterOneSecond) {
  DamageTable* table = MakeTable<DamageTable>(5);
  table->damageCollectedTxt = AddText(table->gameObject(), "Step");
  RecordingCollector& plane = MakeCollector();
  RecordingCollector& drones = MakeCollector(glm::vec3(0, 0, -10), "Drones");
  Frames(1);
  table->OnCollected(&plane);
  // The first call has already switched interaction off, so neither another collector nor the same
  // one gets anything from the table, although its object lives on for about a second.
  table->OnCollected(&drones);  // the same physics step, the other collector
  table->OnCollected(&plane);
  EXPECT_EQ(plane.calls, std::vector<std::string>{"Damage 5"});
  EXPECT_TRUE(drones.calls.empty());
  EXPECT_FALSE(table->IsInteractEnable());
  EXPECT_FALSE(table->damageCollectedTxt->gameObject().activeSelf());

  // The handle turns false once the object is destroyed, so it can still be tested after the
  // removal, when the raw table pointer must no longer be used.
  platform::Handle<platform::GameObject> handle(&table->gameObject());
  Seconds(0.25f);
  EXPECT_NEAR(table->greenTable->transform().localScale().y, 0.0f, 1e-4f) << "the green look folded flat";
  // This makes 0.25 + 0.6 = 0.85 s since the table was taken, and the next wait makes 1.15 s, so
  // the two checks enclose the removal at 1 s with room for frame rounding.
  Seconds(0.6f);
  EXPECT_TRUE(handle) << "still there just before 1 s";
  Seconds(0.3f);
  EXPECT_FALSE(handle) << "removed after 1 s";
}

TEST_F(UpgradeTablesTest, InAGroupOfThreeTakingOneFoldsTheOthersAndTheirRemainsGiveNothing) {
  auto* groupObject = platform::GameObject::Create("TableGroup");
  AddTrigger(*groupObject, glm::vec3(8, 3, 1));
  groupObject->AddComponent<TableGroup>();
  FireRateTable* left = MakeTable<FireRateTable>(2, &groupObject->transform());
  DamageTable* middle = MakeTable<DamageTable>(3, &groupObject->transform());
  YearTable* right = MakeTable<YearTable>(4, &groupObject->transform());
  RecordingCollector& plane = MakeCollector();
  Frames(1);

  middle->OnCollected(&plane);
  // The neighbours are closed within the OnCollected call itself, before their folding has had any
  // time to run.
  EXPECT_FALSE(left->IsInteractEnable());
  EXPECT_FALSE(right->IsInteractEnable());
  Seconds(0.25f);
  // The neighbours shrink on their own transform, so the whole table folds, not just its green
  // look.
  EXPECT_NEAR(left->transform().localScale().y, 0.0f, 1e-4f);
  EXPECT_NEAR(right->transform().localScale().y, 0.0f, 1e-4f);
  // The folded neighbours still exist at this point, so a late contact can reach them and has to
  // be refused.
  left->OnCollected(&plane);
  right->OnCollected(&plane);
  EXPECT_EQ(plane.calls, std::vector<std::string>{"Damage 3"});
}

TEST_F(UpgradeTablesTest, TouchingAGroupsOwnBoxSpendsItWholly) {
  auto* groupObject = platform::GameObject::Create("GateGroup");
  AddTrigger(*groupObject, glm::vec3(8, 3, 1));
  auto& group = groupObject->AddComponent<GateGroup>();
  FireRateTable* gate = MakeTable<FireRateTable>(2, &groupObject->transform());
  RecordingCollector& plane = MakeCollector();
  Touch(plane, group);
  // The gate still reports that it can be interacted with, so the refusal comes from the spent
  // group above it and not from the gate's own state.
  gate->OnCollected(&plane);
  EXPECT_TRUE(plane.calls.empty());
  EXPECT_TRUE(gate->IsInteractEnable()) << "a spent group leaves its members where they stand";
}

TEST_F(UpgradeTablesTest, InAGateGroupTheOtherMembersStayButCannotBeTaken) {
  auto* groupObject = platform::GameObject::Create("GateGroup");
  AddTrigger(*groupObject);
  groupObject->AddComponent<GateGroup>();
  FireRateTable* first = MakeTable<FireRateTable>(2, &groupObject->transform());
  FireRateTable* second = MakeTable<FireRateTable>(5, &groupObject->transform());
  RecordingCollector& plane = MakeCollector();
  first->OnCollected(&plane);
  // Longer than the 0.25 s in which the neighbours in a table group are flat, so a scale still at
  // 1 shows that a gate group does not fold its members.
  Seconds(0.3f);
  EXPECT_NEAR(second->transform().localScale().y, 1.0f, 1e-4f);
  second->OnCollected(&plane);
  EXPECT_EQ(plane.calls, std::vector<std::string>{"FireRate 2"});
}

TEST_F(UpgradeTablesTest, MoneyGoesStraightToTheBalanceAndIsNotCountedAsPickedUp) {
  // The fraction is dropped, so 25.9 adds 25, and a loss larger than the balance stops at 0. A
  // huge value is first limited to INT64_MAX: added to 100 it still fits in 64 unsigned bits, but
  // added to UINT64_MAX - 5 it would wrap, so the balance stays at the maximum. NaN adds nothing.
  const struct {
    uint64_t balance;
    float value;
    uint64_t expected;
  } cases[] = {{100, 25.9f, 125}, {100, -30, 70}, {20, -30, 0}, {0, 0, 0},
               // values a level file may set beyond what a 64-bit count holds, and NaN
               {100, 1e30f, 100 + uint64_t{INT64_MAX}}, {UINT64_MAX - 5, 1e30f, UINT64_MAX},
               {100, -1e30f, 0}, {100, std::nanf(""), 100}};
  for (const auto& c : cases) {
    Zelk::UserData::SetCash(c.balance, false);
    MoneyTable* table = MakeTable<MoneyTable>(c.value);
    table->moneyIcon = platform::GameObject::Create("Icon", &table->transform());
    RecordingCollector& plane = MakeCollector();
    table->OnCollected(&plane);
    EXPECT_EQ(Zelk::UserData::CurrentCash(), c.expected) << c.balance << " + " << c.value;
    EXPECT_FALSE(table->moneyIcon->activeSelf());
  }
  // Checked after all the rows, so not even the largest gain has leaked into the run's count of
  // collected cash.
  EXPECT_EQ(LevelStats::Instance()->EndGameInfo.CashCollected, 0u);
}

TEST_F(UpgradeTablesTest, MoneyShowsAPlusOnlyWhenValueAndStepArePositive) {
  MoneyTable* table = MakeTable<MoneyTable>(50);
  table->damageCollected = 10;
  table->UpdateVisual();
  EXPECT_EQ(table->healthText->text, "+50");
  // The value is still 50; only the step per hit turns negative, and that alone removes the plus
  // sign.
  table->damageCollected = -10;
  table->UpdateVisual();
  EXPECT_EQ(table->healthText->text, "50");
}

TEST_F(UpgradeTablesTest, DroneTablesRaiseTheDroneLevelOneByOneAndIgnoreShots) {
  std::vector<int> levels;
  auto* listener = platform::GameObject::Create("DroneListener");
  // An empty component is enough here, as it serves only as the owner passed to AddListener.
  struct Listen : platform::Component {};
  auto& owner = listener->AddComponent<Listen>();
  Zelk::EventDispatcher::Instance()->AddListener<EventDefine::OnDroneCollected>(
      &owner, [&levels](EventDefine::OnDroneCollected e) { levels.push_back(e.droneLevel); });

  DroneTable* first = MakeTable<DroneTable>(60);
  DroneTable* second = MakeTable<DroneTable>(60);
  first->TakeHit(5);
  EXPECT_EQ(first->Health(), 60) << "shots only shake it";
  RecordingCollector& plane = MakeCollector();
  first->OnCollected(&plane);
  second->OnCollected(&plane);
  // Each event carries the level reached, 0 for the first table and 1 for the second, and not the
  // table's value of 60.
  EXPECT_EQ(levels, (std::vector<int>{0, 1}));
  EXPECT_EQ(Zelk::UserData::DroneOffer(), 1);
  EXPECT_TRUE(GateSounds().empty());
  // The listener writes to the local vector, so it has to be gone before that vector goes out of
  // scope.
  Zelk::EventDispatcher::Instance()->RemoveListener<EventDefine::OnDroneCollected>();
}

TEST_F(UpgradeTablesTest, TheDoubleTableGivesASecondPlaneOnce) {
  DoubleModelTable* table = MakeTable<DoubleModelTable>(1);
  table->TakeHit(3);
  // As with the drone tables, a hit leaves the value unchanged.
  EXPECT_EQ(table->Health(), 1);
  RecordingCollector& plane = MakeCollector();
  table->OnCollected(&plane);
  // The repeated contact must not reach the collector, or the log would hold a second Double.
  table->OnCollected(&plane);
  EXPECT_EQ(plane.calls, std::vector<std::string>{"Double"});
}

}  // namespace
}  // namespace road_test
