/*
 * Tests the plane group: how it builds a model from saved and collected bonuses, swaps models as
 * years rise and fall, fires, doubles, banks and ends a run. A test writes its save data first,
 * then calls Build, and calls Start when the planes should fire. From there it changes the group
 * through collect calls, hits or events. Outcomes are read from the main plane's data, the saved
 * values, the bullet count in LevelStats and a journal of events.
 */
#include "gameplay/MachineCollector.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "gameplay/BonusEffect.h"
#include "gameplay/EventDefine.h"
#include "gameplay/LevelStats.h"
#include "persistence/UserData.h"
#include "tests/gameplay/PlayerTestWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Brinehold::Skyvolt::BonusEffect;
using Brinehold::Skyvolt::EventDefine;
using Brinehold::Skyvolt::LevelStats;
using Brinehold::Skyvolt::MachineCollector;
using Brinehold::Skyvolt::PlaneCtrl;
using Zelk::UserData;

// The event type is deduced from the argument, so a call only has to name the event it raises.
template <class T>
void Raise(const T& e) {
  Zelk::EventDispatcher::Instance()->Dispatch(e);
}

// Records the run's events in the order they arrive.
class Journal : public platform::Component {
 public:
  void Awake() override {
    using Zelk::EventDispatcherExtension;
    // Takes no argument, so a lost end would be written down just like a won one.
    EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(this, [this] { lines.push_back("end"); }, false);
    EventDispatcherExtension::AddListener<EventDefine::OnInitPlaneProgression>(
        this, [this](EventDefine::OnInitPlaneProgression e) { progress.push_back(e); }, false);
  }
  std::vector<std::string> lines;
  std::vector<EventDefine::OnInitPlaneProgression> progress;
};

class MachineCollectorTest : public player_test::PlayerTestWorld {
 protected:
  // The plane is not built here, because Build reads the save and tests have to change it
  // beforehand. LevelStats must exist already, as Fired reads its bullet count.
  void SetUp() override {
    PlayerTestWorld::SetUp();
    platform::GameObject::Create("LevelStats")->AddComponent<LevelStats>();
    journal = &platform::GameObject::Create("Journal")->AddComponent<Journal>();
  }
  // Adds the year label that the group writes gains and losses to, then hides it.
  void Build() {
    p = BuildPlayer(10);
    group = p.group;
    auto* label = platform::GameObject::Create("BonusYear", &group->transform());
    label->AddComponent<platform::TextMesh>();
    auto& effect = label->AddComponent<BonusEffect>();
    effect.bonusText = label->GetComponent<platform::TextMesh>();
    label->SetActive(false);
    group->bonusYearEffect = &effect;
  }
  // Looks the plane up again on each call, because a model change puts a new object in the slot. A
  // pointer kept from before is good only for comparing.
  PlaneCtrl* Main() const { return group->planes[0].get(); }
  int Fired() { return LevelStats::Instance()->EndGameInfo.TotalBulletSpawn; }
  void Start() {
    Raise(EventDefine::OnStartGame{});
  }

  Player p;
  MachineCollector* group = nullptr;
  Journal* journal = nullptr;
};

// Model 1 brings damage 6, fire rate 3, range 21 and year 1910; the saved bonuses are added on
// top. Only the fire rate runs into its bound here: 3 + 40 = 43 becomes 30.
TEST_F(MachineCollectorTest, BuildsTheSavedModelWithCatalogueSavedAndRunBonuses) {
  UserData::SetPlaneLevel(1);
  UserData::SetYearAdded(4);
  UserData::SetDamageAdded(3);
  UserData::SetFireRateAdded(40);  // beyond the bound
  Build();
  ASSERT_TRUE(Main());
  EXPECT_EQ(Main()->data.level, 1);
  EXPECT_FLOAT_EQ(Main()->data.damage, 6 + 3);
  EXPECT_FLOAT_EQ(Main()->data.fireRate, 30);          // 3 + 40, clamped
  EXPECT_FLOAT_EQ(Main()->data.fireRange, 21 + 7);     // the save's default range bonus
  EXPECT_FLOAT_EQ(Main()->data.year, 1910 + 4);
  EXPECT_FLOAT_EQ(group->yearPlane, 1910);
  EXPECT_FLOAT_EQ(group->TotalYear(), 1914);
  EXPECT_EQ(Main()->transform().parent(), &group->transform());
  EXPECT_FALSE(Main()->IsFiring());  // home: nothing fires
}

TEST_F(MachineCollectorTest, TheTenYearRuleCountsFromTheModelLastBuilt) {
  Build();
  Start();
  group->CollectDamage(4);
  PlaneCtrl* first = Main();
  // A handle turns empty when its object is destroyed, which a raw pointer cannot show. The last
  // check of this test depends on it.
  platform::Handle<PlaneCtrl> old = first;
  group->CollectYear(3);
  group->CollectYear(3);
  EXPECT_EQ(Main(), first);  // 1906: same model
  group->CollectYear(4);     // 1910 = yearUpdate + 10
  PlaneCtrl* second = Main();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->data.level, 1);
  // Model 1's own 6, 1 from the save's default bonus and the 4 collected before the change.
  EXPECT_FLOAT_EQ(second->data.damage, 6 + 1 + 4);  // the rebuilt model keeps the run's bonuses
  EXPECT_FLOAT_EQ(group->yearUpdate, 1910);
  EXPECT_TRUE(group->_isAnim);
  EXPECT_FALSE(second->IsFiring());
  ASSERT_FALSE(journal->progress.empty());
  EXPECT_FLOAT_EQ(journal->progress.back().year, 1910);
  EXPECT_FLOAT_EQ(journal->progress.back().nextYear, 1910);
  EXPECT_EQ(UserData::HighestNumberYearInGame(), 1910);

  // The spin is still on after 0.45 s and over by 0.55 s. No shot falls during it, and one volley
  // follows as soon as it ends.
  const int before = Fired();
  Seconds(0.45f);  // the spin
  EXPECT_TRUE(group->_isAnim);
  EXPECT_EQ(Fired(), before);
  EXPECT_GT(std::abs(second->transform().localEulerAngles().y), 1);
  Seconds(0.1f);
  EXPECT_FALSE(group->_isAnim);
  EXPECT_EQ(Fired(), before + 1);  // fire resumes
  EXPECT_NEAR(glm::angle(second->transform().localRotation()), 0, 1e-3);  // one whole turn
  EXPECT_FALSE(old);  // the old model is gone
}

// Two things hold fire here, the spin and the pause, and the end of the spin must not lift the
// pause. Resuming fires one volley at once. The rate is 3 + 6 = 9, so the next is due after 10 /
// 9, about 1.11 s; a second firing chain would show as an extra shot within the 1.2 s.
TEST_F(MachineCollectorTest, APauseDuringTheSpinKeepsThePlanesQuietUntilResumed) {
  Build();
  Start();
  group->CollectYear(10);
  Raise(EventDefine::OnGamePause(true));
  const int fired = Fired();
  Seconds(1);  // the spin ends while paused
  EXPECT_FALSE(group->_isAnim);
  EXPECT_EQ(Fired(), fired);
  EXPECT_FALSE(Main()->IsFiring());
  Raise(EventDefine::OnGamePause(false));
  EXPECT_EQ(Fired(), fired + 1);
  Seconds(1.2f);  // one chain only: the next volley after the full interval (10 / 9 s)
  EXPECT_EQ(Fired(), fired + 2);
}

// Starts from 1900: 12 years give 1912 and model 1, and losing 5 gives 1907, under that model's
// 1910, so model 0 returns. Losing 20 more would give 1887 but stops at 1900, with the collected
// years back at 0.
TEST_F(MachineCollectorTest, LostYearsRebuildDownButNeverBelowTheStartingModel) {
  Build();
  Start();
  group->CollectYear(12);  // model 1
  ASSERT_EQ(Main()->data.level, 1);
  group->TakeHit(5);       // 1907: below the model's base year
  EXPECT_EQ(Main()->data.level, 0);
  EXPECT_FLOAT_EQ(group->TotalYear(), 1907);
  group->TakeHit(20);
  EXPECT_FLOAT_EQ(group->TotalYear(), 1900);  // the floor
  EXPECT_FLOAT_EQ(group->yearCollected, 0);
  EXPECT_EQ(Main()->data.level, 0);

  platform::TextMesh* text = group->bonusYearEffect->bonusText.get();
  // Nothing is left to lose at the floor, yet the label still shows the full hit.
  group->TakeHit(2);
  EXPECT_EQ(text->text, "-2");
  EXPECT_EQ(text->color, group->bonusYearEffect->colorDecrease);
}

// Model 2 starts at 1920. Gaining 25 years passes the ten-year mark, but with no later model to
// build the same plane stays and only its year moves on.
TEST_F(MachineCollectorTest, PastTheLastModelYearsAddUpWithoutRebuilding) {
  UserData::SetPlaneLevel(2);
  Build();
  PlaneCtrl* last = Main();
  group->CollectYear(25);
  EXPECT_EQ(Main(), last);
  EXPECT_FALSE(group->_isAnim);
  EXPECT_FLOAT_EQ(group->TotalYear(), 1945);
  EXPECT_FLOAT_EQ(Main()->data.year, 1945);
}

// The sum is -12 and the plane gets the lower bound of 1, while the collected value keeps its full
// -20. At rate 1 the interval is 10 / 1 = 10 s, so the second volley falls between the checks at
// 9.9 s and 10.1 s.
TEST_F(MachineCollectorTest, ANegativeFireRateTableStillLeavesOneVolleyPerFactorSeconds) {
  Build();
  group->CollectFireRate(-20);  // 2 + 6 - 20
  EXPECT_FLOAT_EQ(Main()->data.fireRate, 1);
  EXPECT_FLOAT_EQ(group->fireRateCollected, -20);
  Start();
  Seconds(9.9f);
  EXPECT_EQ(Fired(), 1);
  Seconds(0.2f);
  EXPECT_EQ(Fired(), 2);
}

// Bonuses are collected before doubling, so equal figures show that the second plane took over the
// run's values. Its collider is off, which leaves contacts to the main plane. A second doubling
// keeps the existing plane, while a model change replaces both and must switch the new collider
// off again.
TEST_F(MachineCollectorTest, ASecondPlaneCopiesTheStatsTakesNoContactsAndComesOnce) {
  Build();
  group->CollectDamage(10);
  group->CollectFireRange(5);
  Start();
  Raise(EventDefine::OnCollectDouble{});
  PlaneCtrl* second = group->planes[1].get();
  ASSERT_TRUE(second);
  EXPECT_TRUE(group->_isDouble);
  EXPECT_FLOAT_EQ(second->data.damage, Main()->data.damage);
  EXPECT_FLOAT_EQ(second->data.fireRange, Main()->data.fireRange);
  EXPECT_FLOAT_EQ(second->data.fireRate, Main()->data.fireRate);
  EXPECT_FALSE(second->boxCollider->enabled());
  EXPECT_EQ(second->transform().localScale(), glm::vec3(0.5f));
  EXPECT_EQ(second->transform().parent(), &group->transform());
  EXPECT_NEAR(second->transform().position().x, 1.5f, 1e-5);  // where the slot is
  EXPECT_TRUE(second->IsFiring());

  group->CollectDouble();
  EXPECT_EQ(group->planes[1].get(), second);

  group->CollectYear(10);  // a model change rebuilds both
  ASSERT_TRUE(group->planes[1]);
  EXPECT_NE(group->planes[1].get(), second);
  EXPECT_EQ(group->planes[1]->data.level, 1);
  EXPECT_FALSE(group->planes[1]->boxCollider->enabled());
}

// A lost end changes nothing: no event goes out and the saved double plane stays. The first win
// ends the run and clears both saved offers, the double to 0 and the drones to -1; the second win
// adds no further event.
TEST_F(MachineCollectorTest, EndGameRunsOnceForAWinOnly) {
  UserData::SetPlaneDouble(1);
  UserData::SetDroneOffer(2);
  Build();
  auto* vfx = platform::GameObject::Create("DeathVfx", &group->transform());
  vfx->SetActive(false);
  group->deathVfx = vfx;
  Start();
  // A start at z 40 gives the knock-back something to be measured against at the end.
  p.root->transform().SetPosition({0, 0, 40});

  group->EndGame(false);
  EXPECT_TRUE(journal->lines.empty());
  EXPECT_EQ(UserData::PlaneDouble(), 1);

  group->EndGame(true);
  group->EndGame(true);
  EXPECT_EQ(journal->lines, std::vector<std::string>{"end"});
  EXPECT_TRUE(vfx->activeSelf());
  EXPECT_EQ(vfx->transform().parent(), nullptr);  // it stays where the plane ended
  EXPECT_FALSE(Main()->IsFiring());
  EXPECT_FALSE(p.ctrl->playing);
  EXPECT_EQ(UserData::PlaneDouble(), 0);
  EXPECT_EQ(UserData::DroneOffer(), -1);

  const int fired = Fired();
  Seconds(2);
  EXPECT_EQ(Fired(), fired);
  EXPECT_LT(p.root->transform().position().z, 40);  // the last knock-back
}

// At home the years are turned into a model in the save itself: 1900 + 13 = 1913 moves the level
// to 1 and leaves 1913 - 1910 = 3 years. With 5 years the total is 1915, short of 1920, so the
// level stays. The run was never started, so nothing fires after the spin.
TEST_F(MachineCollectorTest, HomeUpgradesMoveTheSavedModelOnWithoutFiring) {
  Build();
  UserData::SetYearAdded(13);  // bought at home: 1913 reaches model 1
  Raise(EventDefine::OnInitPlane{});
  EXPECT_EQ(UserData::PlaneLevel(), 1);
  EXPECT_EQ(UserData::YearAdded(), 3);
  EXPECT_FLOAT_EQ(group->yearPlane, 1910);
  EXPECT_FLOAT_EQ(group->yearUpdate, 1910);
  EXPECT_EQ(Main()->data.level, 1);
  EXPECT_FLOAT_EQ(Main()->data.year, 1913);
  EXPECT_FLOAT_EQ(journal->progress.back().year, 1913);
  Seconds(0.6f);
  EXPECT_FALSE(group->_isAnim);
  EXPECT_FALSE(Main()->IsFiring());

  UserData::SetYearAdded(5);  // not enough for model 2: nothing changes
  Raise(EventDefine::OnInitPlane{});
  EXPECT_EQ(UserData::PlaneLevel(), 1);
  EXPECT_EQ(Main()->data.level, 1);
}

TEST_F(MachineCollectorTest, AMissingSavedModelFliesTheFirstOne) {
  UserData::SetPlaneLevel(42);
  // Must exist before Build, because the message is logged while the plane is being built.
  testing_support::ScopedLogCapture log;
  Build();
  ASSERT_TRUE(Main());
  EXPECT_EQ(Main()->data.level, 0);
  EXPECT_TRUE(log.Contains("[MachineCollector] Saved plane model 42"));
}

// Steering banks the planes towards the turn (asked again every frame of a slide), and once the
// bank is reached they level out; each way banks to its own side.
TEST_F(MachineCollectorTest, SteeringBanksThePlanesThenTheyLevelOut) {
  Build();
  Seconds(2);  // the first model's spin is over
  ASSERT_FALSE(group->_isAnim);
  struct Case {
    bool left;
    int slideFrames;  // frames in a row the turn is asked for
    float roll;       // degrees about the road's axis once banked
  };
  // Both sides are tried with a single request and with ten in a row. The angle must come out the
  // same, so repeated requests may not add up.
  for (Case c : {Case{true, 1, 15}, Case{false, 10, -15}, Case{true, 10, 15}, Case{false, 1, -15}}) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << ", " << c.slideFrames << " frames");
    for (int i = 0; i < c.slideFrames; ++i) {
      if (c.left)
        group->AnimRotateLeft();
      else
        group->AnimRotateRight();
      Frames(1);
    }
    // One frame less than the tilt time, because the loop above has already run a frame since the
    // last request.
    Seconds(MachineCollector::TiltTime - 1.0f / 60);
    const glm::quat banked = Main()->transform().localRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The tolerance
    // still tells the cases apart: a level plane would give about 0.991 and one banked to the
    // wrong side about 0.966.
    EXPECT_NEAR(std::abs(glm::dot(banked, platform::QuatFromEuler({0, 0, c.roll}))), 1, 1e-3f);
    Seconds(MachineCollector::TiltResetTime + 0.05f);
    // A w of 1 or -1 means no rotation about any axis, so this checks more than the roll.
    EXPECT_NEAR(std::abs(Main()->transform().localRotation().w), 1, 1e-6f) << "level again";
  }
}

}  // namespace
