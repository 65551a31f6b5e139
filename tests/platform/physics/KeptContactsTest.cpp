// The step carries over the pairs of boxes that stood still since the last step and looks again
// only around the boxes that changed. Each case here changes the road between steps in one way and
// checks that the notices, in the order they arrive, and the contacts are those of a step that
// sweeps every box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;

// Notes every trigger call as "<own object> enter|stay|exit <other object>", in arrival order.
class Ear : public Component {
 public:
  explicit Ear(Lines* journal) : journal_(journal) {}
  std::function<void(Collider&)> onEnter;  // runs after the note
  void OnTriggerEnter(Collider& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }

 protected:
  void Note(const char* what, Collider& other) {
    journal_->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
  Lines* journal_;
};

class StayEar : public Ear {
 public:
  using Ear::Ear;
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
};

// Three lanes of trigger boxes, each overlapping its lane neighbours and the next row ("r<row>l<lane>";
// the middle lane hears stays, the others only enters and exits), and three small shots (not
// triggers, hearing stays) on the road at z 0, 2 and 4.
struct Road {
  Lines journal;  // before the engine: its teardown may still report exits
  Engine engine;
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  std::vector<GameObject*> boxes;  // row * 3 + lane
  std::vector<GameObject*> shots;

  explicit Road(bool keepPairs) {
    world.KeepPairs(keepPairs);
    for (int row = 0; row < 6; ++row)
      for (int lane = 0; lane < 3; ++lane) {
        GameObject* o = GameObject::Create("r" + std::to_string(row) + "l" + std::to_string(lane));
        o->transform().SetPosition({lane * 1.0f, 0.5f, row * 1.0f});
        auto& box = o->AddComponent<BoxCollider>();
        box.size = glm::vec3(1.5f, 1.0f, 1.5f);
        box.isTrigger = true;
        if (lane == 1) o->AddComponent<StayEar>(&journal);
        else o->AddComponent<Ear>(&journal);
        boxes.push_back(o);
      }
    for (int i = 0; i < 3; ++i) {
      GameObject* o = GameObject::Create("shot" + std::to_string(i));
      o->transform().SetPosition({i * 1.0f, 0.5f, i * 2.0f});
      o->AddComponent<BoxCollider>().size = glm::vec3(0.3f);
      o->AddComponent<StayEar>(&journal);
      shots.push_back(o);
    }
  }
  GameObject& box(int row, int lane) { return *boxes[row * 3 + lane]; }
  void Move(GameObject& o, glm::vec3 by) { o.transform().SetPosition(o.transform().position() + by); }
};

struct Case {
  const char* name;
  std::function<void(Road&)> change;  // between the first and the second step
};

// The journal of four steps with the change after the first, each step's lines followed by its
// contact count.
Lines RunSteps(const Case& c, bool keepPairs) {
  Lines out;
  Road road(keepPairs);
  auto step = [&] {
    road.engine.Step(0.02f);
    out.insert(out.end(), road.journal.begin(), road.journal.end());
    road.journal.clear();
    out.push_back("contacts " + std::to_string(road.world.contactCount()));
  };
  step();
  c.change(road);
  step();
  step();
  road.Move(*road.shots[2], {0, 0, 0.4f});  // and a small move after it
  step();
  return out;
}

}  // namespace

TEST(PhysicsWorldKeptPairs, NoticesAndContactsAreThoseOfAFullSweepAfterEachKindOfChange) {
  const std::vector<Case> cases = {
      {"nothing moved", [](Road&) {}},
      {"a shot moved into a box", [](Road& r) { r.Move(*r.shots[0], {0, 0, 0.9f}); }},
      {"a shot moved off the road", [](Road& r) { r.Move(*r.shots[1], {20, 0, 0}); }},
      {"a box moved back past two rows", [](Road& r) { r.Move(r.box(4, 1), {0, 0, -2.0f}); }},
      {"a box resized over its neighbours",
       [](Road& r) { r.box(2, 0).GetComponent<BoxCollider>()->size = glm::vec3(4, 1, 3); }},
      {"a box shrunk away from all", [](Road& r) { r.box(3, 1).GetComponent<BoxCollider>()->size = glm::vec3(0.1f); }},
      {"a box to a layer that meets no other",
       [](Road& r) {
         r.world.IgnoreLayerCollision(5, 0);
         r.box(1, 1).SetLayer(5);
       }},
      {"a standing box no longer a trigger",
       [](Road& r) { r.box(0, 1).GetComponent<BoxCollider>()->isTrigger = false; }},
      {"a collider switched off", [](Road& r) { r.box(2, 1).GetComponent<BoxCollider>()->SetEnabled(false); }},
      {"a collider switched off and on", [](Road& r) {
         r.box(2, 1).GetComponent<BoxCollider>()->SetEnabled(false);
         r.box(2, 1).GetComponent<BoxCollider>()->SetEnabled(true);
       }},
      {"a box added during a step by an enter",
       [](Road& r) {
         r.Move(*r.shots[0], {0, 0, 0.9f});
         r.shots[0]->GetComponent<StayEar>()->onEnter = [&r, made = false](Collider&) mutable {
           if (std::exchange(made, true)) return;
           GameObject* o = GameObject::Create("late");
           o->transform().SetPosition({1, 0.5f, 2.5f});
           o->AddComponent<BoxCollider>().size = glm::vec3(1.0f);
           o->AddComponent<StayEar>(&r.journal);
         };
       }},
      {"a shot and the boxes it meets",
       [](Road& r) {
         r.Move(*r.shots[1], {0, 0, 0.5f});
         r.Move(r.box(2, 1), {0, 0, 0.2f});
         r.Move(r.box(3, 1), {0, 0, -0.2f});
       }},
      {"many at once",
       [](Road& r) {
         for (size_t i = 0; i < r.boxes.size(); i += 2) r.Move(*r.boxes[i], {0, 0, i % 4 ? 0.6f : -0.7f});
         for (GameObject* s : r.shots) r.Move(*s, {0, 0, 1.1f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines kept = RunSteps(c, true);
    const Lines swept = RunSteps(c, false);
    EXPECT_EQ(kept, swept);
  }
}
