// The step takes again only the boxes of colliders whose transforms told it they moved. These
// tests move colliders in every way a game does between two steps and check that the contact is
// where the box now is; they also check that stays reach the components that listen for them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace platform;

namespace {

// Notes enters and exits as "<own object> enter|exit <other object>"; no stays.
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>* journal) : journal_(journal) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 protected:
  void Note(const char* what, Collider& other) {
    journal_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  std::vector<std::string>* journal_;
};

// Also notes stays.
class StayLog : public ContactLog {
 public:
  using ContactLog::ContactLog;
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
};

using Lines = std::vector<std::string>;

// A 1 m trigger box ("box") under two holders (outer > inner > box), all at the origin, and a small
// probe at z 3 (at the root). Every case moves the box onto the probe in its own way.
struct Road {
  Lines journal;  // before the engine: its teardown may still report exits
  Engine engine;
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  GameObject* outer = GameObject::Create("outer");
  GameObject* inner = GameObject::Create("inner", &outer->transform());
  GameObject* box = GameObject::Create("box", &inner->transform());
  GameObject* probe = GameObject::Create("probe");
  BoxCollider* boxCollider = nullptr;

  Road() {
    boxCollider = &box->AddComponent<BoxCollider>();
    boxCollider->isTrigger = true;
    box->AddComponent<ContactLog>(&journal);
    probe->transform().SetPosition({0, 0, 3});
    probe->AddComponent<BoxCollider>().size = glm::vec3(0.2f);
  }
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.Step(0.02f);
  }
  Lines Take() { return std::exchange(journal, {}); }
};

}  // namespace

TEST(PhysicsWorldMovedColliders, ABoxIsFoundWhereItsTransformOrAParentPutIt) {
  struct Case {
    const char* name;
    std::function<void(Road&)> move;
  };
  // World values read by someone else (the renderer, game code) between changes must not hide a
  // later change from the step.
  auto read = [](GameObject* o) { o->transform().localToWorldMatrix(); };
  const std::vector<Case> cases = {
      {"box set by world position", [](Road& r) { r.box->transform().SetPosition({0, 0, 3}); }},
      {"box set by local position", [](Road& r) { r.box->transform().SetLocalPosition({0, 0, 3}); }},
      {"inner holder moved", [](Road& r) { r.inner->transform().SetPosition({0, 0, 3}); }},
      {"outer holder moved", [](Road& r) { r.outer->transform().SetPosition({0, 0, 3}); }},
      {"outer moved twice, box read in between",
       [read](Road& r) {
         r.outer->transform().SetPosition({0, 0, 1});
         read(r.box);
         r.outer->transform().SetPosition({0, 0, 3});
       }},
      {"inner read, then outer moved",
       [read](Road& r) {
         read(r.inner);
         r.outer->transform().SetPosition({0, 0, 3});
       }},
      {"box moved away, read, then outer moved under it",
       [read](Road& r) {
         r.box->transform().SetLocalPosition({0, 0, 1});
         read(r.box);
         r.outer->transform().SetPosition({0, 0, 2});
       }},
      {"outer turned", [](Road& r) {
         r.box->transform().SetLocalPosition({3, 0, 0});
         r.outer->transform().SetEulerAngles({0, -90, 0});  // x turns onto z
       }},
      {"inner scaled", [](Road& r) {
         r.box->transform().SetLocalPosition({0, 0, 1});
         r.inner->transform().SetLocalScale(glm::vec3(3));
       }},
      {"box handed to the probe's parent", [](Road& r) {
         GameObject* other = GameObject::Create("other");
         other->transform().SetPosition({0, 0, 3});
         r.box->transform().SetParent(&other->transform(), /*worldPositionStays=*/false);
       }},
      {"box taken to the root, then moved", [](Road& r) {
         r.box->transform().SetParent(nullptr);
         r.box->transform().SetPosition({0, 0, 3});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Road road;
    road.Step(3);
    ASSERT_TRUE(road.Take().empty());
    c.move(road);
    road.Step();
    EXPECT_EQ(road.Take(), (Lines{"box enter probe"}));
    // Standing there for a while, then leaving along the same chain.
    road.Step(3);
    road.outer->transform().SetPosition({0, 0, -40});
    road.box->transform().SetPosition({0, 0, -50});
    road.Step();
    EXPECT_EQ(road.Take(), (Lines{"box exit probe"}));
  }
}

// A box at the root keeps its world values out of date when only the step reads it; each of its
// moves must still be heard, step after step.
TEST(PhysicsWorldMovedColliders, ABoxAtTheRootIsFollowedStepAfterStep) {
  Road road;
  road.box->transform().SetParent(nullptr);
  Lines expected, seen;
  for (int i = 0; i < 8; ++i) {
    const bool on = i % 2 == 0;
    road.box->transform().SetPosition({0, 0, on ? 3.0f : -3.0f});
    road.Step();
    for (const auto& line : road.Take()) seen.push_back(line);
    expected.push_back(on ? "box enter probe" : "box exit probe");
  }
  EXPECT_EQ(seen, expected);
}

TEST(PhysicsWorldMovedColliders, ABoxMovedWhileSwitchedOffIsFoundWhereItIsWhenBack) {
  struct Case {
    const char* name;
    std::function<void(Road&, bool on)> switchTo;
  };
  const std::vector<Case> cases = {
      {"collider disabled", [](Road& r, bool on) { r.boxCollider->SetEnabled(on); }},
      {"object deactivated", [](Road& r, bool on) { r.box->SetActive(on); }},
      {"holder deactivated", [](Road& r, bool on) { r.inner->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Road road;
    road.Step();
    c.switchTo(road, false);
    road.outer->transform().SetPosition({0, 0, 3});  // onto the probe while switched off
    road.Step(2);
    EXPECT_TRUE(road.Take().empty());
    c.switchTo(road, true);
    road.Step();
    EXPECT_EQ(road.Take(), (Lines{"box enter probe"}));

    // And the other way: switched off on the probe, moved away, back on: no contact.
    c.switchTo(road, false);
    EXPECT_EQ(road.Take(), (Lines{"box exit probe"}));
    road.outer->transform().SetPosition({0, 0, -20});
    c.switchTo(road, true);
    road.Step(2);
    EXPECT_TRUE(road.Take().empty());
  }
}

// Two boxes on one object share its transform: both follow it, also after either one leaves and
// comes back.
TEST(PhysicsWorldMovedColliders, BoxesSharingAnObjectAllFollowIt) {
  for (const bool nearLeaves : {true, false}) {
    SCOPED_TRACE(nearLeaves ? "the near box (added first) leaves" : "the far box (added last) leaves");
    Road road;
    auto& far = road.box->AddComponent<BoxCollider>();
    far.isTrigger = true;
    far.center = glm::vec3(0, 0, 10);  // meets the probe when the object is at z -7
    road.Step(2);
    road.box->transform().SetPosition({0, 0, 3});
    road.Step();
    EXPECT_EQ(road.Take(), (Lines{"box enter probe"}));  // the near box
    road.box->transform().SetPosition({0, 0, -7});
    road.Step();
    EXPECT_EQ(road.Take(), (Lines{"box exit probe", "box enter probe"}));  // near out, far in

    // One leaves the world; the other still follows the object.
    BoxCollider& leaver = nearLeaves ? *road.boxCollider : far;
    const glm::vec3 stayerOnProbe = nearLeaves ? glm::vec3(0, 0, -7) : glm::vec3(0, 0, 3);
    const glm::vec3 leaverOnProbe = nearLeaves ? glm::vec3(0, 0, 3) : glm::vec3(0, 0, -7);
    road.box->transform().SetPosition({0, 0, 30});
    road.Step();
    road.Take();
    leaver.SetEnabled(false);
    road.box->transform().SetPosition(stayerOnProbe);
    road.Step();
    EXPECT_EQ(road.Take(), (Lines{"box enter probe"}));
    road.box->transform().SetPosition({0, 0, 30});
    road.Step();
    EXPECT_EQ(road.Take(), (Lines{"box exit probe"}));
    // It comes back on the same object and follows it too.
    leaver.SetEnabled(true);
    road.Step();
    road.box->transform().SetPosition(leaverOnProbe);
    road.Step();
    EXPECT_EQ(road.Take(), (Lines{"box enter probe"}));
  }
}

// Stays go only to objects with a component that listens for them; one added while a contact
// lasts (or one copied with its template) hears the contact's stays from the next step on.
TEST(PhysicsWorldMovedColliders, StaysReachListenersAddedMidContactAndCopied) {
  Road road;
  road.box->transform().SetParent(nullptr);
  road.box->transform().SetPosition({0, 0, 3});
  road.Step(2);
  EXPECT_EQ(road.Take(), (Lines{"box enter probe"}));

  road.probe->AddComponent<StayLog>(&road.journal);
  road.Step(2);
  EXPECT_EQ(road.Take(), (Lines{"probe stay box", "probe stay box"}));

  GameObject& shot = road.engine.CreateTemplate("shot");
  shot.AddComponent<BoxCollider>().size = glm::vec3(0.2f);
  shot.AddComponent<StayLog>(&road.journal);
  Object::Instantiate(shot, glm::vec3(0, 0, 3.1f), glm::quat(1, 0, 0, 0));
  road.Step(2);
  std::vector<std::string> lines = road.Take();
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (Lines{"box enter shot",                    // the box hears no stays
                          "probe stay box", "probe stay box",  // probe and shot are not triggers
                          "shot enter box", "shot stay box"}));
}

// A listener's stay switches off a box of a later contact of the same step: that contact ends with
// its exits, and its planned stay is dropped.
TEST(PhysicsWorldMovedColliders, AContactEndedByAnEarlierStayOfTheSameStepGetsNoStay) {
  Road road;
  class SwitchOff : public Component {
   public:
    Collider* target = nullptr;
    void OnTriggerStay(Collider&) override {
      if (target) target->SetEnabled(false);
    }
  };
  // The listener's contact comes first along the road (lower z), the other one later.
  GameObject* listener = GameObject::Create("listener");
  listener->AddComponent<BoxCollider>().isTrigger = true;
  auto& switchOff = listener->AddComponent<SwitchOff>();
  GameObject* partner = GameObject::Create("partner");
  partner->transform().SetPosition({0, 0, 0.5f});
  partner->AddComponent<BoxCollider>();
  road.box->transform().SetParent(nullptr);
  road.box->transform().SetPosition({0, 0, 2.6f});  // meets the probe at z 3
  road.Step();
  EXPECT_EQ(road.Take(), (Lines{"box enter probe"}));

  switchOff.target = road.boxCollider;
  road.Step();
  EXPECT_EQ(road.Take(), (Lines{"box exit probe"}));
  EXPECT_EQ(road.world.contactCount(), 1u);
  road.Step();
  EXPECT_TRUE(road.Take().empty());
}
