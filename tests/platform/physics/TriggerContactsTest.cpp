#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {

// Notes every trigger call as "<own object> enter|stay|exit <other object>".
class TriggerLog : public Component {
 public:
  explicit TriggerLog(std::vector<std::string>* journal) : journal_(journal) {}
  std::function<void(Collider&)> onEnter;  // runs after the note
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider& other) {
    journal_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  std::vector<std::string>* journal_;
};

class TriggerContactsTest : public ::testing::Test {
 protected:
  GameObject* Box(const std::string& name, glm::vec3 position, bool trigger = true, glm::vec3 size = glm::vec3(1),
                  Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetPosition(position);
    auto& box = o->AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    o->AddComponent<TriggerLog>(&journal);
    return o;
  }
  // One frame of exactly one physics step.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) engine.Step(0.02f);
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  // The two objects of one notification hear it in no fixed order.
  std::vector<std::string> TakeSorted() {
    auto lines = Take();
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  std::vector<std::string> journal;  // before the engine: its teardown still reports exits
  Engine engine;
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(TriggerContactsTest, MovingColliderGetsEnterOnceStayEachStepAndExitOnce) {
  Box("table", {0, 0, 10});
  GameObject* shot = Box("shot", {0, 0, 0}, /*trigger=*/false, glm::vec3(0.2f));
  Step();
  EXPECT_TRUE(Take().empty());

  shot->transform().SetPosition({0, 0, 9.5f});  // just inside the table's box
  Step();
  EXPECT_EQ(TakeSorted(), (Lines{"shot enter table", "table enter shot"}));
  for (int i = 0; i < 3; ++i) {
    shot->transform().SetPosition({0, 0, 9.6f + 0.2f * i});
    Step();
    EXPECT_EQ(TakeSorted(), (Lines{"shot stay table", "table stay shot"})) << "step " << i;
  }
  shot->transform().SetPosition({0, 0, 10.7f});  // just past the far face
  Step();
  EXPECT_EQ(TakeSorted(), (Lines{"shot exit table", "table exit shot"}));
  Step(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContactsTest, TouchingFacesCountAsContact) {
  Box("a", {0, 0, 0});
  Box("b", {0, 0, 1.0f});  // faces meet at z = 0.5
  Step();
  EXPECT_EQ(Take().size(), 2u);
}

// Every way a collider stops taking part ends its contact with one exit on each side, and a later
// return to play starts a new contact.
TEST_F(TriggerContactsTest, LeavingPlayEndsContactWithOneExit) {
  struct Case {
    const char* name;
    bool atOnce;  // the exit comes within the call (else at the end of the frame)
    std::function<void(GameObject& leaver, GameObject& parent)> leave;
    std::function<void(GameObject& leaver, GameObject& parent)> comeBack;  // empty: gone for good
  };
  const std::vector<Case> cases = {
      {"collider disabled", true, [](GameObject& o, GameObject&) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
       [](GameObject& o, GameObject&) { o.GetComponent<BoxCollider>()->SetEnabled(true); }},
      {"object deactivated", true, [](GameObject& o, GameObject&) { o.SetActive(false); },
       [](GameObject& o, GameObject&) { o.SetActive(true); }},
      {"parent deactivated", true, [](GameObject&, GameObject& p) { p.SetActive(false); },
       [](GameObject&, GameObject& p) { p.SetActive(true); }},
      {"object destroyed", false, [](GameObject& o, GameObject&) { Object::Destroy(&o); }, nullptr},
      {"collider destroyed", false, [](GameObject& o, GameObject&) { Object::Destroy(o.GetComponent<BoxCollider>()); },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine local;
    PhysicsWorld& w = local.AddSystem<PhysicsWorld>();
    journal.clear();
    GameObject* parent = GameObject::Create("parent");
    GameObject* leaver = Box("leaver", {0, 0, 0}, true, glm::vec3(1), &parent->transform());
    GameObject* stayer = Box("stayer", {0, 0, 0.5f});
    local.Step(0.02f);
    ASSERT_EQ(TakeSorted(), (Lines{"leaver enter stayer", "stayer enter leaver"}));

    c.leave(*leaver, *parent);
    if (!c.atOnce) {
      EXPECT_TRUE(journal.empty()) << "exit before the destroy took effect";
      local.Step(0.0f);  // the frame ends: the destroy takes effect
    }
    EXPECT_EQ(TakeSorted(), (Lines{"leaver exit stayer", "stayer exit leaver"}));
    EXPECT_EQ(w.contactCount(), 0u);
    local.Step(0.02f);
    local.Step(0.02f);
    EXPECT_TRUE(Take().empty()) << "a second exit or a stay after leaving";

    if (c.comeBack) {
      c.comeBack(*leaver, *parent);
      EXPECT_TRUE(journal.empty());
      local.Step(0.02f);
      EXPECT_EQ(TakeSorted(), (Lines{"leaver enter stayer", "stayer enter leaver"}));
    } else {
      EXPECT_EQ(w.colliderCount(), 1u);
    }
    (void)stayer;
  }
}

TEST_F(TriggerContactsTest, ColliderEnabledWhileOverlappingGetsEnterAtNextStep) {
  GameObject* a = Box("a", {0, 0, 0});
  a->GetComponent<BoxCollider>()->SetEnabled(false);
  Box("b", {0, 0, 0});
  Step();
  EXPECT_TRUE(Take().empty());
  a->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(Take().empty());
  Step();
  EXPECT_EQ(TakeSorted(), (Lines{"a enter b", "b enter a"}));
}

TEST_F(TriggerContactsTest, OnlyPairsWithATriggerOnDifferentObjectsMeet) {
  Box("solid1", {0, 0, 0}, false);
  Box("solid2", {0, 0, 0.2f}, false);
  GameObject* twoBoxes = Box("player", {20, 0, 0});
  twoBoxes->AddComponent<BoxCollider>().isTrigger = true;  // a second box on the same object
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(world.contactCount(), 0u);
}

TEST_F(TriggerContactsTest, LayerMatrixFiltersPairsAndTakesEffectAtTheNextStep) {
  GameObject* shot = Box("shot", {0, 0, 0});
  GameObject* road = Box("road", {0, 0, 0.5f});
  GameObject* player = Box("player", {0, 0, -0.5f});
  shot->SetLayer(9);
  road->SetLayer(10);
  player->SetLayer(8);
  world.IgnoreLayerCollision(9, 10);
  world.IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(10, 9));  // symmetric
  Step();
  EXPECT_EQ(TakeSorted(), (Lines{"player enter road", "road enter player"}));

  // Ignoring a pair of layers while in contact ends the contact at the next step.
  world.IgnoreLayerCollision(8, 10);
  Step();
  EXPECT_EQ(TakeSorted(), (Lines{"player exit road", "road exit player"}));

  // So does moving an object to a layer that does not meet.
  world.IgnoreLayerCollision(8, 10, false);
  Step();
  Take();
  road->SetLayer(9);  // meets the shot now
  Step();
  EXPECT_EQ(TakeSorted(), (Lines{"player exit road", "road enter shot", "road exit player", "shot enter road"}));
}

TEST_F(TriggerContactsTest, LayerMatrixRejectsLayersOutOfRange) {
  testing_support::ScopedLogCapture log;
  world.IgnoreLayerCollision(3, 32);
  EXPECT_TRUE(log.Contains("layers must be 0..31"));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 31));
}

TEST_F(TriggerContactsTest, ColliderSwitchedOffInsideItsEnterNeverHearsExitBeforeEnter) {
  // A shot that is recycled on its first hit, while it overlaps two tables at once.
  GameObject* shot = Box("shot", {0, 0, 0}, false, glm::vec3(0.2f));
  Box("table1", {0, 0, 0.4f})->SetLayer(10);
  Box("table2", {0, 0, 0.5f})->SetLayer(10);
  world.IgnoreLayerCollision(10, 10);
  shot->GetComponent<TriggerLog>()->onEnter = [shot](Collider&) { shot->SetActive(false); };
  Step();
  const Lines lines = Take();
  // One table got its enter and then its exit; the other one never heard of the shot.
  ASSERT_EQ(lines.size(), 4u);
  const std::string table = lines[0].find("table1") != std::string::npos ? "table1" : "table2";
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at(table + " enter shot"), at(table + " exit shot"));
  EXPECT_LT(at("shot enter " + table), at("shot exit " + table));
  EXPECT_LT(at(table + " exit shot"), 4);
  EXPECT_LT(at("shot exit " + table), 4);
  EXPECT_EQ(world.contactCount(), 0u);
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContactsTest, RotatedBoxReportsTheBoundsOfTheRotatedBox) {
  GameObject* turned = Box("turned", {0, 0, 0}, true, glm::vec3(2, 1, 0.2f));  // a thin plank along x
  Box("probe", {0, 0, 0.8f}, true, glm::vec3(0.2f));
  Step();
  EXPECT_TRUE(Take().empty());
  turned->transform().SetEulerAngles({0, 90, 0});  // now the plank runs along z
  Step();
  EXPECT_EQ(Take().size(), 2u);
}

TEST_F(TriggerContactsTest, ScaleOfParentsCounts) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalScale(glm::vec3(4));
  Box("child", {0, 0, 0}, true, glm::vec3(1), &parent->transform());
  Box("probe", {0, 0, 1.8f}, true, glm::vec3(0.2f));  // inside 4 x 4 x 4, outside 1 x 1 x 1
  Step();
  EXPECT_EQ(Take().size(), 2u);
}

// Boxes that stood still for several steps are skipped by the step until something changes them:
// each way of changing a standing box (or a parent of it) must be seen at the very next step.
TEST(PhysicsWorldStandingBoxes, AnyChangeToAStandingBoxOrItsParentsIsSeenAtTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(GameObject& holder, GameObject& box, BoxCollider& collider)> change;
  };
  // The box (1 m cube) starts at z 0 under a holder at the origin; the probe waits at z 3.
  const std::vector<Case> cases = {
      {"box moved", [](GameObject&, GameObject& b, BoxCollider&) { b.transform().SetPosition({0, 0, 3}); }},
      {"holder moved", [](GameObject& h, GameObject&, BoxCollider&) { h.transform().SetPosition({0, 0, 3}); }},
      {"holder turned", [](GameObject& h, GameObject& b, BoxCollider&) {
         b.transform().SetLocalPosition({3, 0, 0});
         h.transform().SetEulerAngles({0, 0, 0});
         h.transform().localToWorldMatrix();  // world values read between two changes
         h.transform().SetEulerAngles({0, -90, 0});  // x turns onto z
       }},
      {"holder scaled", [](GameObject& h, GameObject&, BoxCollider&) { h.transform().SetLocalScale(glm::vec3(7)); }},
      {"box size", [](GameObject&, GameObject&, BoxCollider& c) { c.size = glm::vec3(1, 1, 6); }},
      {"box centre", [](GameObject&, GameObject&, BoxCollider& c) { c.center = glm::vec3(0, 0, 3); }},
      {"box size scaled", [](GameObject&, GameObject&, BoxCollider& c) { c.size *= glm::vec3(1, 1, 6); }},
      {"box centre shifted", [](GameObject&, GameObject&, BoxCollider& c) { c.center += glm::vec3(0, 0, 3); }},
      {"box size copied from another box", [](GameObject&, GameObject& b, BoxCollider& c) {
         BoxCollider& other = b.AddComponent<BoxCollider>();
         other.SetEnabled(false);  // only its size is of use
         other.size = {1, 1, 6};
         c.size = other.size;
       }},
      {"box centre set from its own axes", [](GameObject&, GameObject&, BoxCollider& c) {
         c.center = {c.center.x, c.center.y, c.center.z + 3 * c.size.z};
       }},
      {"box centre set while the box is switched off", [](GameObject&, GameObject&, BoxCollider& c) {
         c.SetEnabled(false);
         c.center = glm::vec3(0, 0, 3);
         c.SetEnabled(true);
       }},
      {"box size set while its holder is inactive", [](GameObject& h, GameObject&, BoxCollider& c) {
         h.SetActive(false);
         c.size = glm::vec3(1, 1, 6);
         h.SetActive(true);
       }},
      {"box handed to a moved parent", [](GameObject&, GameObject& b, BoxCollider&) {
         GameObject* other = GameObject::Create("other");
         other->transform().SetPosition({0, 0, 3});
         b.transform().SetParent(&other->transform(), /*worldPositionStays=*/false);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    GameObject* holder = GameObject::Create("holder");
    GameObject* box = GameObject::Create("box", &holder->transform());
    auto& collider = box->AddComponent<BoxCollider>();
    collider.isTrigger = true;
    box->AddComponent<TriggerLog>(&journal);
    GameObject* probe = GameObject::Create("probe");
    probe->transform().SetPosition({0, 0, 3});
    probe->AddComponent<BoxCollider>().size = glm::vec3(0.2f);
    for (int i = 0; i < 5; ++i) engine.Step(0.02f);
    EXPECT_TRUE(journal.empty());

    c.change(*holder, *box, collider);
    engine.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"box enter probe"}));

    // And back out again: the box is taken again after it stood still inside.
    journal.clear();
    engine.Step(0.02f);
    collider.center = glm::vec3(0);
    collider.size = glm::vec3(1);
    box->transform().SetPosition({0, 0, -50});
    engine.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"box stay probe", "box exit probe"}));
  }
}

TEST(PhysicsWorldStandingBoxes, ATriggerFlagChangedOnAStandingBoxIsSeenAtTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(BoxCollider& box, bool trigger)> set;
  };
  const std::vector<Case> cases = {
      {"assigned", [](BoxCollider& b, bool t) { b.isTrigger = t; }},
      {"copied from another box's flag", [](BoxCollider& b, bool t) {
         BoxCollider& other = b.gameObject().AddComponent<BoxCollider>();
         other.SetEnabled(false);  // only its flag is of use
         other.isTrigger = t;
         b.isTrigger = other.isTrigger;
       }},
      {"assigned while the box is switched off", [](BoxCollider& b, bool t) {
         b.SetEnabled(false);
         b.isTrigger = t;
         b.SetEnabled(true);
       }},
      {"assigned while its object is inactive", [](BoxCollider& b, bool t) {
         b.gameObject().SetActive(false);
         b.isTrigger = t;
         b.gameObject().SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    Engine engine;
    engine.AddSystem<PhysicsWorld>();
    // Two solid boxes overlapping, neither ever moved: no contact until one becomes a trigger.
    GameObject* gate = GameObject::Create("gate");
    auto& box = gate->AddComponent<BoxCollider>();
    gate->AddComponent<TriggerLog>(&journal);
    GameObject* wall = GameObject::Create("wall");
    wall->transform().SetPosition({0, 0, 0.5f});
    wall->AddComponent<BoxCollider>();
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
    EXPECT_TRUE(journal.empty());

    c.set(box, true);
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"gate enter wall", "gate stay wall"}));

    journal.clear();
    c.set(box, false);
    engine.Step(0.02f);
    engine.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"gate exit wall"}));
    EXPECT_FALSE(box.isTrigger);
  }
}

// The world keeps each collider's layer and hears of a change from the object: a new layer on a
// standing object counts at the next step, for every box of the object, however the object was
// switched meanwhile.
TEST(PhysicsWorldStandingBoxes, ALayerChangedOnAStandingObjectIsSeenAtTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(GameObject& gate, int layer)> set;
    int meeting = 2;  // a layer that meets the walls' layer
  };
  const std::vector<Case> cases = {
      {"set", [](GameObject& g, int layer) { g.SetLayer(layer); }},
      {"set while a box is switched off", [](GameObject& g, int layer) {
         g.GetComponent<BoxCollider>()->SetEnabled(false);
         g.SetLayer(layer);
         g.GetComponent<BoxCollider>()->SetEnabled(true);
       }},
      {"set while the object is inactive", [](GameObject& g, int layer) {
         g.SetActive(false);
         g.SetLayer(layer);
         g.SetActive(true);
       }},
      {"set to a layer outside 0..31, which meets every layer", [](GameObject& g, int layer) { g.SetLayer(layer); },
       40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    Engine engine;
    PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
    world.IgnoreLayerCollision(0, 1);
    // A gate with two trigger boxes, each overlapping a wall on layer 1; nothing ever moves.
    GameObject* gate = GameObject::Create("gate");
    gate->AddComponent<BoxCollider>().isTrigger = true;
    auto& second = gate->AddComponent<BoxCollider>();
    second.isTrigger = true;
    second.center = glm::vec3(10, 0, 0);
    gate->AddComponent<TriggerLog>(&journal);
    for (float x : {0.0f, 10.0f}) {
      GameObject* wall = GameObject::Create(x == 0 ? "wall" : "far wall");
      wall->SetLayer(1);
      wall->transform().SetPosition({x, 0, 0.5f});
      wall->AddComponent<BoxCollider>();
    }
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
    EXPECT_TRUE(journal.empty());

    c.set(*gate, c.meeting);
    engine.Step(0.02f);
    EXPECT_EQ(gate->layer(), c.meeting);
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (std::vector<std::string>{"gate enter far wall", "gate enter wall"}));

    journal.clear();
    c.set(*gate, 0);
    engine.Step(0.02f);
    engine.Step(0.02f);
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (std::vector<std::string>{"gate exit far wall", "gate exit wall"}));
  }
}

// A listener that one object's trigger call gives another object hears that object's notices
// later in the same step: an enter's call, then a stay; an exit's call (exits come first), then
// an enter.
TEST_F(TriggerContactsTest, AListenerAddedDuringAStepHearsTheLaterNoticesOfThatStep) {
  class GiveListener : public Component {
   public:
    GameObject* to = nullptr;
    std::vector<std::string>* journal = nullptr;
    bool onExit = false;
    void OnTriggerEnter(Collider&) override {
      if (!onExit) Give();
    }
    void OnTriggerExit(Collider&) override {
      if (onExit) Give();
    }

   private:
    void Give() {
      if (to && !to->GetComponent<TriggerLog>()) to->AddComponent<TriggerLog>(journal);
    }
  };
  struct Variant {
    const char* name;
    bool onExit;
    bool probeHears;  // else neither side of the later stay listened when the step began
  };
  for (const Variant& v : {Variant{"given by an enter", false, true}, Variant{"given by an exit", true, true},
                           Variant{"given by an enter, the probe deaf", false, false}}) {
    SCOPED_TRACE(v.name);
    const bool onExit = v.onExit;
    Engine local;
    local.AddSystem<PhysicsWorld>();
    journal.clear();
    // Along the road: the early gate (z 0), then the late box with no listener (z 5) and its probe.
    GameObject* late = GameObject::Create("late");
    late->transform().SetPosition({0, 0, 5});
    late->AddComponent<BoxCollider>().isTrigger = true;
    GameObject* lateProbe = nullptr;
    if (v.probeHears) {
      lateProbe = Box("probe", {0, 0, onExit ? -20.0f : 5.5f}, false, glm::vec3(0.2f));
    } else {
      lateProbe = GameObject::Create("probe");
      lateProbe->transform().SetPosition({0, 0, 5.5f});
      lateProbe->AddComponent<BoxCollider>().size = glm::vec3(0.2f);
    }
    GameObject* early = Box("early", {0, 0, 0});
    auto& give = early->AddComponent<GiveListener>();
    give.to = late;
    give.journal = &journal;
    give.onExit = onExit;
    GameObject* shot = Box("shot", {0, 0, onExit ? 0.0f : -10.0f}, false, glm::vec3(0.2f));
    local.Step(0.02f);
    local.Step(0.02f);
    journal.clear();

    if (onExit) {
      shot->transform().SetPosition({0, 0, -10});    // leaves the early gate
      lateProbe->transform().SetPosition({0, 0, 5.5f});  // meets the late box
    } else {
      shot->transform().SetPosition({0, 0, 0});  // meets the early gate
    }
    local.Step(0.02f);
    const Lines expected = onExit          ? Lines{"early exit shot", "late enter probe", "probe enter late", "shot exit early"}
                           : v.probeHears ? Lines{"early enter shot", "late stay probe", "probe stay late", "shot enter early"}
                                          : Lines{"early enter shot", "late stay probe", "shot enter early"};
    EXPECT_EQ(TakeSorted(), expected);
  }
}

// Exits of one step, delivered in order: the first one's listener switches off the box of a later
// one and switches on a new box (which may take the freed place). The later exit still reaches the
// two objects whose contact ended, and only them.
TEST_F(TriggerContactsTest, AnExitStillReachesABoxSwitchedOffByAnEarlierExitOfTheSameStep) {
  class Switcher : public Component {
   public:
    Collider* off = nullptr;
    Collider* on = nullptr;
    void OnTriggerExit(Collider&) override {
      if (off) off->SetEnabled(false);
      if (on) on->SetEnabled(true);
      off = on = nullptr;
    }
  };
  GameObject* first = Box("first", {0, 0, 0});
  GameObject* shot1 = Box("shot1", {0, 0, 0.2f}, false, glm::vec3(0.2f));
  GameObject* second = Box("second", {0, 0, 10});
  GameObject* shot2 = Box("shot2", {0, 0, 10.2f}, false, glm::vec3(0.2f));
  GameObject* newcomer = Box("newcomer", {0, 0, 50});
  newcomer->GetComponent<BoxCollider>()->SetEnabled(false);
  auto& switcher = first->AddComponent<Switcher>();
  switcher.off = second->GetComponent<BoxCollider>();
  switcher.on = newcomer->GetComponent<BoxCollider>();
  Step();
  Take();

  shot1->transform().SetPosition({0, 0, -5});
  shot2->transform().SetPosition({0, 0, 5});
  Step();
  EXPECT_EQ(TakeSorted(), (Lines{"first exit shot1", "second exit shot2", "shot1 exit first", "shot2 exit second"}));
  EXPECT_FALSE(second->GetComponent<BoxCollider>()->isActiveAndEnabled());
  Step();
  EXPECT_TRUE(Take().empty());
}

// Objects that listen only for exits: the enter nobody hears still makes the contact one that
// ends with an exit, also in a step where older contacts (nobody listening to them) end, and the
// contacts that began before are left as they were. Either with nothing else heard in the step, or
// with a stay heard further along the road.
TEST_F(TriggerContactsTest, AContactWhoseEnterNobodyHeardEndsWithAnExit) {
  class ExitLog : public Component {
   public:
    std::vector<std::string>* journal = nullptr;
    void OnTriggerExit(Collider& other) override {
      journal->push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
  };
  class StayCount : public Component {
   public:
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
  };
  for (const bool stayHeard : {false, true}) {
    SCOPED_TRACE(stayHeard ? "a stay heard further on" : "nothing else heard");
    Engine local;
    PhysicsWorld& world = local.AddSystem<PhysicsWorld>();
    journal.clear();
    auto Step = [&] { local.Step(0.02f); };
    auto box = [&](const std::string& name, float z, bool trigger, bool hearsExits) {
      GameObject* o = GameObject::Create(name);
      o->transform().SetPosition({0, 0, z});
      auto& b = o->AddComponent<BoxCollider>();
      b.isTrigger = trigger;
      b.size = glm::vec3(trigger ? 1.0f : 0.2f);
      if (hearsExits) o->AddComponent<ExitLog>().journal = &journal;
      return o;
    };
    // Deaf contacts that begin first (so they sit before the later ones), then a heard one.
    GameObject* deafShot1 = box("deafShot1", 0.2f, false, false);
    box("deafGate1", 0, true, false);
    GameObject* deafShot2 = box("deafShot2", 10.2f, false, false);
    box("deafGate2", 10, true, false);
    GameObject* oldShot = box("oldShot", 20.2f, false, true);
    GameObject* oldGate = box("oldGate", 20, true, true);
    box("farShot", 40.2f, false, false);
    StayCount* far = stayHeard ? &box("farGate", 40, true, false)->AddComponent<StayCount>() : nullptr;
    Step();
    GameObject* newGate = box("newGate", 30, true, true);
    GameObject* newShot = box("newShot", -10, false, true);
    Step();
    ASSERT_TRUE(journal.empty());

    // One step: both deaf contacts end and the new one begins, heard by nobody.
    deafShot1->transform().SetPosition({0, 0, -5});
    deafShot2->transform().SetPosition({0, 0, -7});
    newShot->transform().SetPosition({0, 0, 30.2f});
    Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(world.AreTouching(*newShot->GetComponent<BoxCollider>(), *newGate->GetComponent<BoxCollider>()));
    EXPECT_TRUE(world.AreTouching(*oldShot->GetComponent<BoxCollider>(), *oldGate->GetComponent<BoxCollider>()));
    EXPECT_EQ(world.contactCount(), stayHeard ? 3u : 2u);

    newShot->transform().SetPosition({0, 0, -10});
    Step();
    EXPECT_EQ(TakeSorted(), (Lines{"newGate exit newShot", "newShot exit newGate"}));
    oldShot->transform().SetPosition({0, 0, -12});
    Step();
    EXPECT_EQ(TakeSorted(), (Lines{"oldGate exit oldShot", "oldShot exit oldGate"}));
    if (far) {
      EXPECT_EQ(far->stays, 4);
    }
  }
}

TEST_F(TriggerContactsTest, SceneUnloadEndsItsContactsQuietlyButTellsKeptObjects) {
  engine.RegisterScene(1, "road", [this](Scene&) {
    Box("table", {0, 0, 0});
    Box("gate", {0, 0, 0.3f});
  });
  engine.RegisterScene(2, "empty", [](Scene&) {});
  engine.LoadSceneImmediate(1);
  GameObject* kept = Box("plane", {0, 0, -0.3f});
  engine.DontDestroyOnLoad(*kept);
  world.IgnoreLayerCollision(4, 5);
  Step();
  EXPECT_EQ(Take().size(), 6u);

  engine.LoadScene(2);
  engine.Step(0.0f);  // no physics step; the scene changes at the end of the frame
  EXPECT_EQ(Take(), (Lines{"plane exit table", "plane exit gate"}));
  EXPECT_EQ(world.contactCount(), 0u);
  EXPECT_FALSE(world.GetIgnoreLayerCollision(4, 5)) << "the next scene starts from the default matrix";
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST(PhysicsWorldSetup, TakesInCollidersEnabledBeforeItAndCopiesOfTemplates) {
  std::vector<std::string> journal;
  Engine engine;
  GameObject* early = GameObject::Create("early");
  early->AddComponent<BoxCollider>().isTrigger = true;
  early->AddComponent<TriggerLog>(&journal);
  GameObject& shot = engine.CreateTemplate("shot");
  shot.AddComponent<BoxCollider>().size = glm::vec3(0.3f);
  shot.AddComponent<TriggerLog>(&journal);

  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  EXPECT_EQ(world.colliderCount(), 1u) << "the template itself takes no part";
  Object::Instantiate(shot, glm::vec3(0, 0, 0.4f), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(world.colliderCount(), 2u);
  engine.Step(0.02f);
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal, (std::vector<std::string>{"early enter shot", "shot enter early"}));
}
