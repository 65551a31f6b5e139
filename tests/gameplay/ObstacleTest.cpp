// Obstacles: saws and their traps, the spinning blade, covers and punching bags, the wooden barrier.
#include <gtest/gtest.h>

#include <functional>

#include "RoadContentKit.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/CoverObject.h"
#include "gameplay/interactables/PunchingBag.h"
#include "gameplay/interactables/Saw.h"
#include "gameplay/interactables/Saw_Axix.h"
#include "gameplay/interactables/TableGroupWood.h"
#include "gameplay/interactables/Trap.h"
#include "gameplay/interactables/WoodBroke.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace Brinehold::Skyvolt;
using RoadContent::RecordingCollector;
using RoadContent::RoadTest;

// Adds to the road fixture a shared cash template and a scripted flight, so that contacts come
// from moving the collector through an obstacle's box rather than from calling the obstacle
// directly.
class ObstacleTest : public RoadTest {
 public:
  // Built on first use and then reused, so every obstacle in a test drops copies of the same
  // template. The template itself does not count in FindObjectsOfType, which lets the tests count
  // dropped cash directly.
  platform::GameObject* CashTemplate() {
    if (cashTemplate) return cashTemplate;
    cashTemplate = &engine.CreateTemplate("Cash");
    cashTemplate->AddComponent<platform::BoxCollider>().isTrigger = true;
    cashTemplate->AddComponent<Cash>();
    return cashTemplate;
  }
  // The collector flies through the object's box along the road (one contact).
  void FlyThrough(RecordingCollector& plane, float fromZ, float toZ) {
    plane.transform().SetPosition({0, 0, fromZ});
    Frame();
    // Moves a quarter metre a frame, so a pass from 5 to 15 takes 40 frames and the box is entered
    // gradually instead of being jumped over.
    while (plane.transform().position().z < toZ) {
      plane.transform().SetPosition(plane.transform().position() + glm::vec3(0, 0, 0.25f));
      Frame();
    }
    // Parking the collector far behind the road ends the contact, so the next call makes a new one
    // instead of continuing the old.
    plane.transform().SetPosition({0, 0, -100});
    Frame();
  }
  platform::GameObject* cashTemplate = nullptr;
};

TEST_F(ObstacleTest, OnlyTheCogWheelOfASawTakesItsToll) {
  struct Case {
    eSawPart part;
    eImpactType type;
    std::vector<std::string> calls;
  };
  // The effect is set as a positive 2 and reaches the collector as -2. The Holder case expects no
  // calls at all, although its trap carries the same effect.
  for (const Case& c : {Case{eSawPart::CogWheel, eImpactType::FireRate, {"FireRate:-2"}},
                        Case{eSawPart::CogWheel, eImpactType::Dmg, {"Damage:-2"}},
                        Case{eSawPart::Holder, eImpactType::FireRate, {}}}) {
    // Part and type are packed into one number, so a failure tells which of the cases it came
    // from.
    SCOPED_TRACE(static_cast<int>(c.part) * 10 + static_cast<int>(c.type));
    Saw& saw = Spawn<Saw>("Saw", {0, 0, 10});
    Trap& trap = saw.gameObject().AddComponent<Trap>();
    trap.Part = c.part;
    trap.impactType = c.type;
    trap.impactEffect = 2;
    saw.trap = &trap;
    RecordingCollector& plane = Collector();
    FlyThrough(plane, 5, 15);
    FlyThrough(plane, 5, 15);  // a second pass takes nothing more
    EXPECT_EQ(plane.calls, c.calls);
    EXPECT_EQ(trap.IsImpacted, c.part == eSawPart::CogWheel);
    EXPECT_EQ(plane.knockBacks, 0);
    EXPECT_TRUE(saw.IsInteractEnable()) << "the saw stays on the road";
    // Saw and collector both go before the next case, because each case puts its saw at the same z
    // 10 and a leftover one would be hit too.
    platform::Object::Destroy(&saw.gameObject());
    platform::Object::Destroy(&plane.gameObject());
    Frame();
  }
}

TEST_F(ObstacleTest, SpinningBladeKnocksBackAndCostsYearsOnce) {
  Saw_Axix& blade = Spawn<Saw_Axix>("Blade", {0, 0, 10});
  blade.damage = 3;
  blade.rotateSpeed = 2;
  blade.saw = Child(blade.gameObject(), "Blade");
  RecordingCollector& plane = Collector();
  Frame();
  // rotateSpeed 2 acts as seconds per turn: 0.5 s out of 2 s is a quarter, or -90 degrees about x.
  Seconds(0.5f);  // a quarter turn
  const glm::quat turned = blade.saw->transform().localRotation();
  const glm::quat quarter = platform::QuatFromEuler({-90, 0, 0});
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1. The 0.01 leaves room for a few degrees of frame timing.
  EXPECT_NEAR(std::abs(glm::dot(turned, quarter)), 1, 0.01f);

  FlyThrough(plane, 5, 15);
  // Collected once more by hand after the flight: the expected calls still hold one knock-back
  // followed by one loss of years.
  blade.OnCollected(&plane);
  EXPECT_EQ(plane.calls, (std::vector<std::string>{"BeDefense", "Year:-3"}));
  EXPECT_FALSE(blade.IsInteractEnable());
}

// A hit that would leave less than 1 health takes all of it: 5 hit for 4 is 1, then 4 more is 0.
TEST_F(ObstacleTest, CoverAndBagLoseAllThatIsLeftBelowOne) {
  struct Hits {
    float health;
    std::vector<float> hits;
    std::vector<float> after;
  };
  // The second row ends at exactly 1, which is not below 1, so that obstacle must survive. In the
  // third, 1.1 less 0.4 would leave 0.7, so the hit takes everything.
  const Hits table[] = {
      {5, {4, 4}, {1, 0}},
      {10, {3, 3, 3}, {7, 4, 1}},
      {1.5f, {0.4f, 0.4f}, {1.1f, 0}},
  };
  using Make = std::function<ADefender&(ObstacleTest&)>;
  // Each maker fills in the parts its own type needs and returns the common base, so one loop can
  // put both types through the same table.
  const std::pair<const char*, Make> kinds[] = {
      {"CoverObject",
       [](ObstacleTest& t) -> ADefender& {
         CoverObject& c = t.Spawn<CoverObject>("Cover", {0, 0, 10});
         c.objObject = t.Child(c.gameObject(), "Body");
         c.objVfx = t.Child(c.gameObject(), "Vfx", false);
         return c;
       }},
      {"PunchingBag",
       [](ObstacleTest& t) -> ADefender& {
         PunchingBag& b = t.Spawn<PunchingBag>("Bag", {0, 0, 10});
         b.mainObj = t.Child(b.gameObject(), "Body");
         b.blastEff = t.Child(b.gameObject(), "Vfx", false);
         return b;
       }},
  };
  for (const auto& [name, make] : kinds)
    for (const Hits& h : table) {
      SCOPED_TRACE(testing::Message() << name << " health " << h.health);
      ADefender& d = make(*this);
      d.SetHealth(h.health);
      d.cashModel = CashTemplate();
      d.SetCashBonus(20);
      Frame();
      // Cash dropped by earlier rows is not destroyed between them, so the check compares with the
      // count before the hits instead of with zero or one.
      const size_t cashBefore = platform::Object::FindObjectsOfType<Cash>().size();
      for (size_t i = 0; i < h.hits.size(); ++i) {
        d.TakeHit(h.hits[i]);
        EXPECT_NEAR(d.health, h.after[i], 1e-5f) << "after hit " << i;
      }
      const bool dead = h.after.back() == 0;
      EXPECT_EQ(d.Dead, dead);
      EXPECT_EQ(d.IsInteractEnable(), !dead);
      EXPECT_EQ(platform::Object::FindObjectsOfType<Cash>().size(), cashBefore + (dead ? 1 : 0));
      platform::Object::Destroy(&d.gameObject());
      Frame();
    }
}

TEST_F(ObstacleTest, CoverKnocksBackOnEveryContactUntilItBreaks) {
  CoverObject& cover = Spawn<CoverObject>("Cover", {0, 0, 10});
  cover.objObject = Child(cover.gameObject(), "Body");
  cover.objVfx = Child(cover.gameObject(), "Vfx", false);
  // Health 2 lets the cover outlast both passes, as contacts alone do not wear it down; the hit
  // for 5 then breaks it.
  cover.SetHealth(2);
  RecordingCollector& plane = Collector();
  FlyThrough(plane, 5, 15);
  FlyThrough(plane, 5, 15);
  EXPECT_EQ(plane.calls, (std::vector<std::string>{"BeDefense", "BeDefense"}));
  cover.TakeHit(5);
  EXPECT_FALSE(cover.objObject->activeSelf());
  EXPECT_TRUE(cover.objVfx->activeSelf());
  FlyThrough(plane, 5, 15);
  EXPECT_EQ(plane.knockBacks, 2) << "a broken cover takes no more contacts";
}

// Stands in for the in-run health bar drawn over the barrier.
class FakeHealthBar : public platform::Component, public WoodBroke::HealthBarView {
 public:
  // Starting value and later updates share one list, so its front is the health first shown and
  // its back the latest.
  std::vector<float> shown;
  void Init(float health, const std::vector<float>&) override { shown.push_back(health); }
  // The completion callback is dropped without being run, so nothing under test may depend on it
  // being called.
  void UpdateHealthBarProgress(float health, float, std::function<void()>) override { shown.push_back(health); }
};

TEST_F(ObstacleTest, BarrierOfNineFlingsItsPlanksAtSixThreeAndZeroThenFreesTheTables) {
  platform::GameObject* groupObj = platform::GameObject::Create("TableGroupWood");
  groupObj->transform().SetPosition({0, 0, 20});
  TableGroupWood& group = groupObj->AddComponent<TableGroupWood>();
  platform::GameObject* tables = Child(*groupObj, "Tables");
  auto& tableBox = tables->AddComponent<platform::BoxCollider>();
  tableBox.isTrigger = true;
  group.tableBox = &tableBox;

  WoodBroke& wood = Spawn<WoodBroke>("Wood", {0, 0, 19}, {4, 3, 0.5f});
  // Group, health, centre, bar and planks are all in place before the first Frame, after which the
  // barrier must already be holding the table box disabled.
  wood.tableGroup = &group;
  wood.SetHealth(9);
  wood.expPos = Child(wood.gameObject(), "Centre");
  wood.healthBar = &wood.gameObject().AddComponent<FakeHealthBar>();
  auto plank = [&](const char* name) {
    platform::GameObject* p = Child(wood.gameObject(), name);
    p->transform().SetLocalPosition({1, 1, 0});
    auto& body = p->AddComponent<platform::Rigidbody>();
    // Planks start kinematic and without gravity, so the speed measured at the end can come only
    // from the fling and not from falling.
    body.isKinematic = true;
    body.useGravity = false;
    return platform::Handle<platform::GameObject>(p);
  };
  wood.childWoodsTop = {plank("Top0"), plank("Top1")};
  wood.childWoodsMid = {plank("Mid0")};
  wood.childWoodsBot = {plank("Bot0")};
  Frame();
  EXPECT_FALSE(tableBox.enabled()) << "the tables wait behind the barrier";

  // A row counts as loose only when every plank in it has stopped being kinematic; one plank still
  // held makes it false.
  auto loose = [](const std::vector<platform::Handle<platform::GameObject>>& planks) {
    for (const auto& p : planks)
      if (p->GetComponent<platform::Rigidbody>()->isKinematic) return false;
    return true;
  };
  struct Stage {
    int hits;  // hits so far
    bool top, mid, bot;
  };
  int done = 0;
  // The stages sit just before and exactly on each threshold: 2 hits leave 7 and nothing moves, 3
  // leave 6 and the top goes, 6 leave 3 for the middle, 9 leave 0 for the bottom.
  for (Stage s : {Stage{2, false, false, false}, Stage{3, true, false, false}, Stage{5, true, false, false},
                  Stage{6, true, true, false}, Stage{8, true, true, false}, Stage{9, true, true, true}}) {
    SCOPED_TRACE(s.hits);
    // done carries over between stages, so hits add up: going from stage 2 to stage 3 fires one
    // shot, not three.
    for (; done < s.hits; ++done) wood.TakeHit(100);  // one point per hit whatever the damage
    EXPECT_EQ(wood.health, 9 - s.hits);
    EXPECT_EQ(loose(wood.childWoodsTop), s.top);
    EXPECT_EQ(loose(wood.childWoodsMid), s.mid);
    EXPECT_EQ(loose(wood.childWoodsBot), s.bot);
  }
  EXPECT_TRUE(wood.Dead);
  EXPECT_TRUE(tableBox.enabled()) << "the tables behind can be taken";
  EXPECT_FALSE(wood.IsInteractEnable());
  const glm::vec3 before = wood.childWoodsTop[0]->transform().position();
  Frame();
  // Being non-kinematic is not enough: a top plank must also have gained speed and have moved
  // within one frame.
  EXPECT_GT(glm::length(wood.childWoodsTop[0]->GetComponent<platform::Rigidbody>()->velocity), 1);
  EXPECT_NE(wood.childWoodsTop[0]->transform().position(), before);
  auto* bar = wood.GetComponent<FakeHealthBar>();
  EXPECT_EQ(bar->shown.front(), 9);
  EXPECT_EQ(bar->shown.back(), 0);
}

TEST_F(ObstacleTest, BarrierTakesAllThatIsLeftBelowTwo) {
  WoodBroke& wood = Spawn<WoodBroke>("Wood", {0, 0, 19});
  // The first hit leaves 1.5. One more point would leave 0.5, which is below 1, so the second hit
  // takes the health to 0.
  wood.SetHealth(2.5f);
  // Template and bonus are both set, so the missing cash at the end comes from the barrier itself
  // and not from a lack of anything to drop.
  wood.cashModel = CashTemplate();
  wood.SetCashBonus(10);
  Frame();
  wood.TakeHit(1);
  EXPECT_FLOAT_EQ(wood.health, 1.5f);
  wood.TakeHit(1);
  EXPECT_EQ(wood.health, 0);
  EXPECT_TRUE(wood.Dead);
  EXPECT_TRUE(platform::Object::FindObjectsOfType<Cash>().empty()) << "a barrier drops no cash";
}

}  // namespace
