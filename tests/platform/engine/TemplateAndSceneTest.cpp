/*
 * Exercises three areas of the engine: copying templates, loading and tearing down scenes, and
 * transform maths with cached world values. Tests that use game objects construct a local Engine
 * first, because GameObject::Create and SceneManager are not handed one and work on the current
 * engine. Destroy and requested scene loads take effect in a later Step, so these tests act, step
 * a frame and then look, while LoadSceneImmediate acts within the call. Marker and DestroyNote are
 * probes that record Awake and OnDestroy for the checks.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {

class Marker : public Component {
 public:
  int value = 0;
  int awakes = 0;
  Handle<GameObject> part;  // a child inside the same template
  void Awake() override { ++awakes; }

 protected:
  // Without this step a copy's handle would still point at the child inside the template; the map
  // swaps it for the matching child of the copy.
  void RemapReferences(const CloneMap& map) override { part = map.Remap(part); }
};

}  // namespace

TEST(Templates, InstantiateCopiesTreeAndRemapsInnerReferences) {
  Engine engine;
  GameObject& tmpl = engine.CreateTemplate("Table");
  GameObject* label = GameObject::Create("Label", &tmpl.transform());
  label->transform().SetLocalPosition({0, 2, 0});
  Marker& m = tmpl.AddComponent<Marker>();
  m.value = 7;
  m.part = label;
  EXPECT_EQ(m.awakes, 0) << "templates never wake";
  EXPECT_EQ(engine.FindObjectOfType<Marker>(), nullptr) << "templates are not in a scene";

  // glm::quat takes w first, so this is the identity rotation. With the root at y = 0 and
  // unturned, the label's local y of 2 is also its world y.
  GameObject* copy = Object::Instantiate(tmpl, glm::vec3(1, 0, 10), glm::quat(1, 0, 0, 0));
  Marker* cm = copy->GetComponent<Marker>();
  ASSERT_NE(cm, nullptr);
  EXPECT_EQ(cm->value, 7);
  EXPECT_EQ(cm->awakes, 1);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(cm->part.get(), &copy->transform().Find("Label")->gameObject());
  EXPECT_NE(cm->part.get(), label);
  EXPECT_FLOAT_EQ(cm->part->transform().position().y, 2.0f);
  EXPECT_FLOAT_EQ(copy->transform().position().z, 10.0f);
  EXPECT_EQ(engine.FindObjectOfType<Marker>(), cm);
}

TEST(Templates, InactiveTemplateRootGivesInactiveCopy) {
  Engine engine;
  GameObject& tmpl = engine.CreateTemplate("Shot");
  tmpl.SetActive(false);
  Marker& m = tmpl.AddComponent<Marker>();
  (void)m;
  GameObject* copy = Object::Instantiate(tmpl);
  EXPECT_FALSE(copy->activeSelf());
  // The copy takes over the root's inactive flag, which holds Awake back until SetActive(true);
  // the count goes from 0 to 1 there.
  EXPECT_EQ(copy->GetComponent<Marker>()->awakes, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Marker>()->awakes, 1);
}

TEST(Scenes, ReloadRebuildsObjectsAndKeepsMarkedOnes) {
  Engine engine;
  int builds = 0;
  engine.RegisterScene(0, "Game", [&](Scene&) {
    ++builds;
    GameObject::Create("Road")->AddComponent<Marker>();
  });
  engine.LoadSceneImmediate(0);
  GameObject* kept = GameObject::Create("Services");
  // Services was created after scene 0 loaded, so without this mark the reload would destroy it
  // along with Road.
  engine.DontDestroyOnLoad(*kept);
  Handle<GameObject> keptHandle(kept);
  // A handle rather than a raw pointer, because the reload destroys this Road and the handle can
  // still be tested afterwards, when it reads as false.
  Handle<GameObject> road(engine.FindByName("Road"));
  ASSERT_TRUE(road);

  SceneManager::ReloadActiveScene();
  EXPECT_TRUE(road) << "the load happens at the end of the frame";
  engine.Step(1 / 60.0f);
  EXPECT_FALSE(road);
  // One build comes from LoadSceneImmediate and one from the reload.
  EXPECT_EQ(builds, 2);
  ASSERT_NE(engine.FindByName("Road"), nullptr);
  EXPECT_TRUE(keptHandle);
  EXPECT_EQ(engine.FindByName("Services"), kept);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
}

// Roots leave their scene in any order and from any place; the others keep their order.
TEST(Scenes, DestroyedRootsLeaveTheOthersInOrder) {
  Engine engine;
  std::vector<GameObject*> roots;
  for (const char* name : {"A", "B", "C", "D", "E"}) roots.push_back(GameObject::Create(name));
  auto names = [&] {
    std::string out;
    for (GameObject* r : SceneManager::GetActiveScene().GetRootGameObjects()) out += r->name();
    return out;
  };
  // B comes from the middle and E from the end, both removed in the same step, which leaves "ACD".
  Object::Destroy(roots[1]);
  Object::Destroy(roots[4]);
  engine.Step(1 / 60.0f);
  EXPECT_EQ(names(), "ACD");
  Object::Destroy(roots[0]);
  engine.Step(1 / 60.0f);
  EXPECT_EQ(names(), "CD");
  // Gaining a parent takes D out of the root list at once, with no step needed; losing it puts D
  // back after C.
  roots[3]->transform().SetParent(&roots[2]->transform());
  EXPECT_EQ(names(), "C");
  roots[3]->transform().SetParent(nullptr);
  EXPECT_EQ(names(), "CD");
}

namespace {
// Notes its object's name when destroyed; optionally loads a scene at once from its OnDestroy
// (a teardown started from inside another).
class DestroyNote : public Component {
 public:
  // Not owned: the string must still exist when OnDestroy runs.
  std::string* notes = nullptr;
  // Scene index to load from OnDestroy; a negative value loads nothing.
  int loadScene = -1;
  void OnDestroy() override {
    *notes += gameObject().name();
    if (loadScene >= 0) Engine::Current().LoadSceneImmediate(loadScene);
  }
};
// Children are named after the root plus their index, so root "R" with 3 children is noted as
// "RR0R1R2" when torn down parent first.
GameObject* NotedTree(std::string& notes, const std::string& root, int children) {
  GameObject* top = GameObject::Create(root);
  top->AddComponent<DestroyNote>().notes = &notes;
  for (int i = 0; i < children; ++i)
    GameObject::Create(root + std::to_string(i), &top->transform())->AddComponent<DestroyNote>().notes = &notes;
  return top;
}
}  // namespace

// Teardowns one after another and one inside another each reach every object of their own tree
// once, parents before children, and nothing of the other's.
TEST(Scenes, ATeardownInsideAnotherKeepsBothWhole) {
  Engine engine;
  std::string notes;
  engine.RegisterScene(0, "Road", [&](Scene&) { NotedTree(notes, "R", 3); });
  engine.RegisterScene(1, "Empty", [](Scene&) {});
  engine.LoadSceneImmediate(0);
  notes.clear();
  GameObject* first = NotedTree(notes, "A", 2);
  GameObject* second = NotedTree(notes, "B", 40);   // longer than the first: the kept list grows
  engine.DontDestroyOnLoad(*first);
  engine.DontDestroyOnLoad(*second);
  // A's first child loads a scene from its OnDestroy: the road goes inside A's teardown.
  first->transform().GetChild(0)->gameObject().GetComponent<DestroyNote>()->loadScene = 1;
  Object::Destroy(first);
  engine.Step(1 / 60.0f);
  // A and A0 note themselves, then A0 loads scene 1, which tears down the whole road (R, R0, R1,
  // R2) before A's own teardown resumes with A1. B is marked to survive loads, so it adds nothing
  // here.
  EXPECT_EQ(notes, "AA0RR0R1R2A1");
  notes.clear();
  Object::Destroy(second);
  engine.Step(1 / 60.0f);
  std::string expected = "B";
  for (int i = 0; i < 40; ++i) expected += "B" + std::to_string(i);
  EXPECT_EQ(notes, expected);
  notes.clear();
  Object::Destroy(NotedTree(notes, "C", 1));
  engine.Step(1 / 60.0f);
  EXPECT_EQ(notes, "CC0");
}

TEST(Scenes, BackgroundLoadWaitsForActivation) {
  Engine engine;
  engine.RegisterScene(0, "Loading", [](Scene&) { GameObject::Create("Spinner"); });
  engine.RegisterScene(1, "Game", [](Scene&) { GameObject::Create("Road"); });
  engine.LoadSceneImmediate(0);
  auto op = SceneManager::LoadSceneAsync(1);
  ASSERT_TRUE(op);
  // Set before the first step, so that the load cannot activate while the frames below run.
  op->allowSceneActivation = false;
  engine.StepFrames(10);
  // Progress holds at 0.9 for as long as activation is withheld, and the old scene stays in place.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(engine.FindByName("Spinner"), nullptr);
  op->allowSceneActivation = true;
  engine.Step(1 / 60.0f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(engine.FindByName("Spinner"), nullptr);
  EXPECT_NE(engine.FindByName("Road"), nullptr);
}

TEST(Scenes, UnknownIndexIsAnErrorLineAndNothingChanges) {
  Engine engine;
  engine.RegisterScene(0, "Game", [](Scene&) { GameObject::Create("Road"); });
  engine.LoadSceneImmediate(0);
  // Capture starts after the valid load, so the two errors counted below are one for index 5 and
  // one for index 7.
  testing_support::ScopedLogCapture log;
  SceneManager::LoadScene(5);
  EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
  // A wrongly queued load would take effect in this step and remove Road.
  engine.Step(1 / 60.0f);
  EXPECT_EQ(log.errors().size(), 2u);
  EXPECT_NE(engine.FindByName("Road"), nullptr);
}

TEST(Transforms, WorldAndLocalValuesAgree) {
  Engine engine;
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({0, 0, 10});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = GameObject::Create("c", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});
  // The child's local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the
  // parent to (2, 0, 10).
  glm::vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 2, 1e-5);  // parent's forward is +x after a 90 degree turn about y
  EXPECT_NEAR(p.z, 10, 1e-5);
  child->transform().SetParent(nullptr);  // keeps the world position
  EXPECT_NEAR(child->transform().position().x, 2, 1e-5);
  EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-5);
}

TEST(Transforms, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 0, 180}};
  for (const glm::vec3& e : cases) {
    glm::vec3 back = EulerFromQuat(QuatFromEuler(e));
    glm::quat a = QuatFromEuler(e), b = QuatFromEuler(back);
    // Compares rotations, not angles, since different Euler triples can describe the same turn. A
    // quaternion and its negative are also the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
  }
  EXPECT_NEAR(EulerFromQuat(QuatFromEuler({10, 20, 30})).y, 20, 1e-3);
}

TEST(Transforms, FindByNameAndPath) {
  Engine engine;
  GameObject* root = GameObject::Create("Plane");
  GameObject* body = GameObject::Create("Body", &root->transform());
  GameObject* gun = GameObject::Create("Gun", &body->transform());
  EXPECT_EQ(root->transform().Find("Body/Gun"), &gun->transform());
  // A bare name is found below the direct children too: Gun is a grandchild of Plane.
  EXPECT_EQ(root->transform().Find("Gun"), &gun->transform());
  EXPECT_EQ(root->transform().Find("Body/Wing"), nullptr);
}

TEST(Transforms, CachedWorldValuesFollowEveryChange) {
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", &root->transform());
  GameObject* leaf = GameObject::Create("leaf", &mid->transform());
  mid->transform().SetLocalPosition({0, 0, 1});
  leaf->transform().SetLocalPosition({0, 1, 0});
  EXPECT_NEAR(leaf->transform().position().y, 1, 1e-5);  // caches everything once

  root->transform().SetPosition({5, 0, 0});  // a grandparent moves
  EXPECT_NEAR(leaf->transform().position().x, 5, 1e-5);
  root->transform().SetLocalScale({1, 3, 1});
  // The root's y scale of 3 stretches the leaf's local y offset of 1 to 3.
  EXPECT_NEAR(leaf->transform().position().y, 3, 1e-5);
  EXPECT_NEAR(leaf->transform().lossyScale().y, 3, 1e-5);
  mid->transform().Rotate({0, 0, 90});  // turns the leaf's up into -x
  EXPECT_NEAR(leaf->transform().position().x, 5 - 1, 1e-4);

  GameObject* other = GameObject::Create("other");
  other->transform().SetPosition({0, 0, 100});
  // With worldPositionStays false the leaf keeps its local (0, 1, 0), so under the new parent it
  // lands at (0, 1, 100).
  leaf->transform().SetParent(&other->transform(), /*worldPositionStays=*/false);
  EXPECT_NEAR(leaf->transform().position().z, 100, 1e-5) << "a new parent moves the cached child";
  EXPECT_NEAR(leaf->transform().position().y, 1, 1e-5);
}
