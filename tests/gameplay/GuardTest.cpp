// Guards: one health per shot, a once-only collision, the shooting loop and the running guards.
#include <gtest/gtest.h>

#include <functional>

#include "RoadContentKit.h"
#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "gameplay/RunFowardCtrl.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/Guard.h"
#include "gameplay/interactables/GuardGun.h"
#include "gameplay/interactables/GuardGunMoveable.h"
#include "gameplay/interactables/GuardMove.h"
#include "gameplay/interactables/ProjectileEnemy.h"

namespace {

using namespace Brinehold::Skyvolt;
using RoadContent::RecordingCollector;
using RoadContent::RoadTest;

// The plane group with its model building left out: it only writes down the years it is given.
class YearsOnlyGroup : public MachineCollector {
 public:
  // Running total in which a loss arrives as a negative value: one shot of damage 3 leaves -3.
  float years = 0;
  void Start() override {}
  void CollectYear(float value) override { years += value; }
};

class GuardTest : public RoadTest {
 public:
  // An enemy shot template: a small trigger, a motor of 20 m/s, a bullet and a break effect.
  platform::GameObject* ShotTemplate() {
    // Later calls return the same template, which matters because the pool counts its idle shots
    // per template and a test asks for that count by this pointer.
    if (shotTemplate) return shotTemplate;
    shotTemplate = &engine.CreateTemplate("EnemyShot");
    auto& box = shotTemplate->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = glm::vec3(0.2f);
    shotTemplate->AddComponent<RunFowardCtrl>().speed = 20;
    auto& shot = shotTemplate->AddComponent<ProjectileEnemy>();
    shot.bullet = platform::GameObject::Create("Bullet", &shotTemplate->transform());
    shot.breakEffect = platform::GameObject::Create("Break", &shotTemplate->transform());
    shot.breakEffect->SetActive(false);
    return shotTemplate;
  }
  platform::GameObject* CashTemplate() {
    if (cashTemplate) return cashTemplate;
    cashTemplate = &engine.CreateTemplate("Cash");
    cashTemplate->AddComponent<platform::BoxCollider>().isTrigger = true;
    cashTemplate->AddComponent<Cash>();
    return cashTemplate;
  }
  // Builds a guard of any kind with the parts its death needs: a body to hide, a blast that starts
  // hidden and a cash template. The bonus of 36 is the value the cash drop is checked against.
  template <class G>
  G& MakeGuard(float health, glm::vec3 pos = {0, 0, 30}) {
    G& g = Spawn<G>("Guard", pos, {1, 2, 1});
    g.mainObj = Child(g.gameObject(), "Body");
    g.blastEff = Child(g.gameObject(), "Blast", false);
    g.cashModel = CashTemplate();
    g.SetCashBonus(36);
    g.SetHealth(health);
    return g;
  }
  // Adds a gun to a guard of health 10. The fire rate divides 10 s, so a higher number means
  // shorter waits: rate 5 gives a volley every 2 s, rate 1 every 10 s.
  template <class G>
  G& MakeShooter(int fireRate, int damage, int fireShot = 1) {
    G& g = MakeGuard<G>(10);
    g.shootPoints = {Child(g.gameObject(), "Muzzle")};
    g.shootPoints[0]->transform().SetLocalPosition({0, 1, -1});
    g.projectile = ShotTemplate();
    g.fireRate = fireRate;
    g.damage = damage;
    g.fireShot = fireShot;
    return g;
  }
  std::vector<ProjectileEnemy*> Shots() { return platform::Object::FindObjectsOfType<ProjectileEnemy>(); }
  void Raise(const auto& e) { Zelk::EventDispatcher::Instance()->Dispatch(e); }

  platform::GameObject* shotTemplate = nullptr;
  platform::GameObject* cashTemplate = nullptr;
};

// Every guard kind loses exactly 1 health per shot whatever its damage, dies on the last one and
// drops its cash once.
TEST_F(GuardTest, HundredAndTenHitsBringDownAGuardOfHealth110) {
  using Make = std::function<ADefender&(GuardTest&)>;
  // Each entry builds its own kind but hands it back as ADefender, so one loop can hold all three
  // to the same rules.
  const std::pair<const char*, Make> kinds[] = {
      {"Guard", [](GuardTest& t) -> ADefender& { return t.MakeGuard<Guard>(110); }},
      {"GuardGun", [](GuardTest& t) -> ADefender& { return t.MakeGuard<GuardGun>(110); }},
      {"GuardGunMoveable", [](GuardTest& t) -> ADefender& { return t.MakeGuard<GuardGunMoveable>(110); }},
  };
  for (const auto& [name, make] : kinds) {
    SCOPED_TRACE(name);
    ADefender& g = make(*this);
    platform::Handle<ADefender> alive(&g);
    Frame();
    // Damage 50 would kill on the third hit if it counted; after 109 hits exactly 1 of 110 is
    // left.
    for (int i = 0; i < 109; ++i) g.TakeHit(50);
    EXPECT_EQ(g.health, 1);
    EXPECT_FALSE(g.Dead);
    EXPECT_TRUE(g.IsInteractEnable());
    // Cash from the kinds tested earlier may still be in the scene, so the drop is measured as a
    // difference.
    const size_t cashBefore = platform::Object::FindObjectsOfType<Cash>().size();
    g.TakeHit(50);
    EXPECT_EQ(g.health, 0);
    EXPECT_TRUE(g.Dead);
    EXPECT_FALSE(g.IsInteractEnable());
    // One hit too many must not take health below zero or drop a second cash, which the count
    // below would show.
    g.TakeHit(50);
    EXPECT_EQ(g.health, 0);
    const auto cash = platform::Object::FindObjectsOfType<Cash>();
    ASSERT_EQ(cash.size(), cashBefore + 1);
    EXPECT_EQ(cash.back()->value, 36u);
    Seconds(2.1f);
    EXPECT_FALSE(alive);
  }
}

TEST_F(GuardTest, DeathHidesTheBodyAndShowsTheBlast) {
  GuardGun& g = MakeGuard<GuardGun>(1);
  Frame();
  g.TakeHit(1);
  EXPECT_FALSE(g.mainObj->activeSelf());
  EXPECT_TRUE(g.blastEff->activeSelf());
}

// The plane flies through two guards: a year and a knock-back each; touching one again does nothing.
TEST_F(GuardTest, TwoGuardsTouchedCostTwoYearsAndTwoKnockBacks) {
  Guard& first = MakeGuard<Guard>(110, {0, 0, 5});
  GuardGun& second = MakeGuard<GuardGun>(110, {0, 0, 10});
  RecordingCollector& plane = Collector();
  plane.transform().SetPosition({0, 0, 0});
  Frame();
  // Sixty steps of 0.25 m carry the plane 15 m, past the guards at 5 and 10, and each step is
  // short enough not to jump over one.
  for (int i = 0; i < 60; ++i) {
    plane.transform().SetPosition(plane.transform().position() + glm::vec3(0, 0, 0.25f));
    Frame();
  }
  EXPECT_EQ(plane.calls, (std::vector<std::string>{"Year:-1", "BeDefense", "Year:-1", "BeDefense"}));
  // Calling the handler again by hand stands for a second touch; the totals must stay at one year
  // and one knock-back per guard.
  first.OnInteract(&plane);
  second.OnInteract(&plane);
  EXPECT_EQ(plane.years, -2);
  EXPECT_EQ(plane.knockBacks, 2);
  EXPECT_TRUE(first.collision);
  EXPECT_FALSE(first.Dead);  // the guard stays where it is
}

TEST_F(GuardTest, ShootingStartsWithTheRunAndPausesWithIt) {
  GuardGun& g = MakeShooter<GuardGun>(5, 3);  // a volley every 10 / 5 = 2 s
  Frame();
  Seconds(5);
  EXPECT_TRUE(Shots().empty()) << "guards never fire before the run starts";

  Raise(EventDefine::OnStartGame());
  Seconds(1.9f);
  EXPECT_TRUE(Shots().empty());
  Seconds(0.2f);
  ASSERT_EQ(Shots().size(), 1u);
  ProjectileEnemy* shot = Shots()[0];
  EXPECT_EQ(shot->damage, 3);
  EXPECT_NEAR(shot->lifeTime, GuardGun::ShotRange / 20, 1e-5f);
  EXPECT_LT(shot->Motor()->direction.z, -0.99f) << "aimed back along the road";

  Raise(EventDefine::OnGamePause(true));
  // Six seconds would hold three volleys at this rate, and the earlier shot lives only half a
  // second.
  Seconds(6);
  EXPECT_TRUE(Shots().empty()) << "no volley while paused; the old shot went back to the pool";
  Raise(EventDefine::OnGamePause(false));
  Seconds(1.1f);  // the loop kept ticking once a second
  EXPECT_EQ(Shots().size(), 1u);

  g.TakeHit(1);
  g.TakeHit(1);
  // With the two hits above this makes ten, the guard's whole health. The second that follows also
  // outlasts the 0.5 s life of a shot already in flight.
  for (int i = 0; i < 8; ++i) g.TakeHit(1);  // dead
  Seconds(1);
  EXPECT_TRUE(Shots().empty()) << "a dead guard stops firing";
}

TEST_F(GuardTest, ShotLivesForItsRangeThenGoesBackToThePool) {
  MakeShooter<GuardGun>(1, 3);  // first volley after 10 s
  Frame();
  Raise(EventDefine::OnStartGame());
  Seconds(10.05f);
  ASSERT_EQ(Shots().size(), 1u);
  const float z0 = Shots()[0]->transform().position().z;
  Seconds(0.4f);  // 10 m at 20 m/s: half a second
  ASSERT_EQ(Shots().size(), 1u);
  // The shot flies towards smaller z: 20 m/s for 0.4 s is 8 m, and the 0.5 m slack absorbs frame
  // timing.
  EXPECT_NEAR(Shots()[0]->transform().position().z, z0 - 20 * 0.4f, 0.5f);
  Seconds(0.15f);
  EXPECT_TRUE(Shots().empty());
  // An idle shot in the pool shows that it was recycled and not destroyed.
  EXPECT_GE(Zelk::PoolManager::Instance()->IdleCount(ShotTemplate()), 1u);
}

TEST_F(GuardTest, TwoShotsPerMuzzleFanOutTowardsThePlane) {
  struct Case {
    int fireShot;
    std::vector<float> sideways;  // x of each shot's direction per metre back along the road
  };
  // The offset is 0.3 m sideways for each 5 m, a slope of 0.06. Two shots straddle the centre line
  // with none on it; three add one straight down the middle.
  for (const Case& c : {Case{1, {0}}, Case{2, {0.3f / 5, -0.3f / 5}}, Case{3, {0, -0.3f / 5, 0.3f / 5}}}) {
    SCOPED_TRACE(c.fireShot);
    GuardGun& g = MakeShooter<GuardGun>(1, 1, c.fireShot);
    Frame();
    // Setting the flag and calling the loop directly gives one volley at once, without the start
    // event or the 10 s wait.
    g.isPlaying = true;
    g.LoopFire();
    auto shots = Shots();
    ASSERT_EQ(shots.size(), c.sideways.size());
    std::vector<float> got, want = c.sideways;
    // Dividing x by z gives the slope whatever the vector's length, and the sorting below makes
    // the order of firing irrelevant.
    for (ProjectileEnemy* s : shots) got.push_back(-s->Motor()->direction.x / s->Motor()->direction.z);
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f);
    // The next case counts every shot in the scene, so this guard and its shots have to be gone
    // first.
    g.StopFire();
    Zelk::PoolManager::Instance()->RecycleAll();
    platform::Object::Destroy(&g.gameObject());
    Frame();
  }
}

// An enemy shot of damage 3 reaching a plane costs the group 3 years; one that meets a table first
// only breaks there and never reaches the plane.
TEST_F(GuardTest, EnemyShotCostsThePlaneItsDamageInYears) {
  platform::GameObject* group = platform::GameObject::Create("PlaneGroup");
  group->transform().SetPosition({0, 0, -50});
  auto& collector = group->AddComponent<YearsOnlyGroup>();
  platform::GameObject* planeObj = platform::GameObject::Create("Plane", &group->transform());
  auto& planeBox = planeObj->AddComponent<platform::BoxCollider>();
  planeBox.isTrigger = true;
  planeObj->AddComponent<PlaneCtrl>();
  Frame();

  // Spawns a shot from the pool with no guard involved, aimed back along the road with damage 3.
  // From z = 4 it needs about 0.2 s to reach a plane at z = 0, within the 0.5 s that a 10 m range
  // allows.
  auto fireAt = [&](glm::vec3 from) {
    ProjectileEnemy* shot = Zelk::PoolManager::Instance()->Spawn<ProjectileEnemy>(
        ShotTemplate()->GetComponent<ProjectileEnemy>(), nullptr, from, glm::vec3(1), glm::quat(1, 0, 0, 0));
    shot->SetFireRange(10);
    shot->SetTarget(from + glm::vec3(0, 0, -5));
    shot->SetDamage(3, false);
    return platform::Handle<ProjectileEnemy>(shot);
  };
  group->transform().SetPosition({0, 0, 0});
  auto hit = fireAt({0, 0, 4});
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(collector.years, -3);
  EXPECT_FALSE(hit->bullet->activeSelf());
  EXPECT_TRUE(hit->breakEffect->activeSelf());
  EXPECT_FALSE(hit->IsInteractEnable());

  // The table stands at z = 2, between the shot at z = 4 and the plane at z = 0, and off to the
  // side of the first shot's path.
  FireRateTable& table = Spawn<FireRateTable>("Table", {3, 0, 2}, {2, 2, 0.5f});
  table.SetHealth(5);
  group->transform().SetPosition({3, 0, 0});
  auto blocked = fireAt({3, 0, 4});
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(collector.years, -3) << "the table stopped the shot";
  EXPECT_EQ(table.health, 5) << "enemy shots do not change tables";
  EXPECT_FALSE(blocked->bullet->activeSelf());
}

TEST_F(GuardTest, HitGuardRunsAwayAlongTheRoadForItsTimeThenStands) {
  GuardGun& g = MakeGuard<GuardGun>(10, {0, 0, 30});
  g.timeMove = 2;
  g.speed = 3;
  Frame();
  Seconds(1);
  EXPECT_FLOAT_EQ(g.transform().position().z, 30) << "it stands until it is hit";
  g.TakeHit(1);
  Seconds(1.9f);
  EXPECT_EQ(g.state, GuardGun::GuardStates::Run);
  const float running = g.transform().position().z;
  EXPECT_NEAR(running, 30 + 3 * 1.9f, 0.15f);
  Seconds(0.3f);
  EXPECT_EQ(g.state, GuardGun::GuardStates::Idle);
  const float stopped = g.transform().position().z;
  EXPECT_NEAR(stopped, 30 + 3 * 2, 0.15f);
  Seconds(1);
  EXPECT_FLOAT_EQ(g.transform().position().z, stopped);
  const float x = g.transform().position().x;
  EXPECT_GE(x, g.leftX - 0.1f);
  EXPECT_LE(x, g.rightX + 0.1f);
}

TEST_F(GuardTest, MoveableGuardPatrolsBetweenItsBoundsOnlyDuringTheRun) {
  GuardGunMoveable& g = MakeGuard<GuardGunMoveable>(10, {0, 0, 30});
  g.speed = 4;
  g.leftX = -1;
  g.rightX = 1;
  Frame();
  Seconds(1);
  EXPECT_FLOAT_EQ(g.transform().position().x, 0);
  Raise(EventDefine::OnStartGame());
  // The extremes are gathered over many frames, since one position could not show that both bounds
  // were reached. A round trip of 4 m at speed 4 takes about a second.
  float lo = 0, hi = 0;
  for (int i = 0; i < 240; ++i) {
    Frame();
    lo = std::min(lo, g.transform().position().x);
    hi = std::max(hi, g.transform().position().x);
  }
  EXPECT_NEAR(lo, -1, 0.1f);
  EXPECT_NEAR(hi, 1, 0.1f);
  EXPECT_FLOAT_EQ(g.transform().position().z, 30);
  EXPECT_NE(g.state, GuardGunMoveable::GuardStates::Idle);
  Raise(EventDefine::OnGamePause(true));
  const float x = g.transform().position().x;
  Seconds(1);
  EXPECT_FLOAT_EQ(g.transform().position().x, x);
}

TEST_F(GuardTest, CompanionRunsOnceItsGuardIsHit) {
  GuardGun& g = MakeGuard<GuardGun>(10);
  GuardMove& m = platform::GameObject::Create("Companion")->AddComponent<GuardMove>();
  m.guard = &g;
  m.timeMove = 3;
  Frame();
  // The speed is not fixed but falls between 2 and 3, so the distance below is computed from
  // m.speed.
  EXPECT_GE(m.speed, 2);
  EXPECT_LE(m.speed, 3);
  Seconds(1);
  EXPECT_FLOAT_EQ(m.transform().position().z, 0);
  g.TakeHit(1);
  Frame();
  EXPECT_TRUE(m.autoRun);
  EXPECT_EQ(m.timeMove, 2) << "one second is taken at once";
  // Of the 3 s only 2 are left to run, so the companion covers its speed times 2, and 2.1 s is
  // enough to see it stop.
  Seconds(2.1f);
  EXPECT_EQ(m.timeMove, 0);
  const float z = m.transform().position().z;
  EXPECT_NEAR(z, m.speed * 2, 0.2f);
  Seconds(1);
  EXPECT_FLOAT_EQ(m.transform().position().z, z);
}

}  // namespace
