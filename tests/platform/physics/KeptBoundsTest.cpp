// A collider's world box is the one the physics world took at its last step while nothing it is
// made of changed since. After every kind of change between steps it must be exactly the box
// worked out afresh, before the next step and after it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace platform;

namespace {

// Compares bytes, not values: 0 and -0 count as different, and a NaN equals a NaN with the same
// bits, where == would say the opposite on both. This relies on Bounds having no padding bytes.
bool SameBits(const Bounds& a, const Bounds& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A turned, scaled holder with a box under it, a box at the root and a second box on the root's
// object; the world has stepped, so it holds every box.
struct Boxes {
  // The order of the members matters: each initialiser runs in declaration order, so the engine
  // and the physics world exist before the first object is created, and holder exists before held
  // takes it as parent.
  Engine engine;
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  GameObject* holder = GameObject::Create("holder");
  GameObject* held = GameObject::Create("held", &holder->transform());
  GameObject* loose = GameObject::Create("loose");
  BoxCollider* heldBox = nullptr;
  BoxCollider* looseBox = nullptr;
  BoxCollider* secondBox = nullptr;

  Boxes() {
    holder->transform().SetPosition({1, 0, 10});
    holder->transform().SetEulerAngles({0, 30, 10});
    holder->transform().SetLocalScale({2, 1, 0.5f});
    held->transform().SetLocalPosition({0.5f, 1, -2});
    heldBox = &held->AddComponent<BoxCollider>();
    heldBox->isTrigger = true;
    heldBox->center = glm::vec3(0.25f, 0, 0);
    loose->transform().SetPosition({-1, 0, 12});
    looseBox = &loose->AddComponent<BoxCollider>();
    secondBox = &loose->AddComponent<BoxCollider>();
    secondBox->size = glm::vec3(3, 0.5f, 1);
    // Comes last so that the world takes its boxes from the finished poses and sizes; every test
    // starts from this stepped state.
    engine.Step(0.02f);
  }
  // Holds just the three boxes built here; a box that a case adds later is not checked itself,
  // only its effect on these three.
  std::vector<BoxCollider*> All() const { return {heldBox, looseBox, secondBox}; }
};

// WorldBounds may answer from the box the world kept, while FreshWorldBounds works it out again,
// so a kept box that has gone out of date shows up as a difference in bits.
void ExpectFresh(const Boxes& b, const std::string& when) {
  for (BoxCollider* c : b.All()) {
    if (!c->isActiveAndEnabled()) continue;
    EXPECT_TRUE(SameBits(c->WorldBounds(), c->FreshWorldBounds())) << when << ": " << c->gameObject().name();
  }
}

}  // namespace

TEST(PhysicsWorldKeptBounds, AColliderThatStoodStillGivesTheBoxTheWorldTook) {
  Boxes b;
  b.loose->transform().localToWorldMatrix();  // a read is no change
  for (BoxCollider* c : b.All()) {
    // A non-null answer proves that the world still holds a valid box. Without this check the test
    // would also pass if WorldBounds worked the box out afresh on every call.
    EXPECT_NE(b.world.KeptBounds(*c), nullptr) << c->gameObject().name();
    EXPECT_TRUE(SameBits(c->WorldBounds(), c->FreshWorldBounds()));
  }
}

TEST(PhysicsWorldKeptBounds, AfterEveryKindOfChangeTheBoxIsTheFreshOne) {
  // Used by the last case, where the box itself holds NaN; the check still works there because
  // SameBits compares bytes.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(Boxes&)> change;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Boxes&) {}},
      {"root box moved", [](Boxes& b) { b.loose->transform().SetPosition({-1, 0, 12.5f}); }},
      {"root box moved and back",
       [](Boxes& b) {
         b.loose->transform().SetPosition({4, 4, 4});
         // Back at the position the constructor gave it, so the right box equals the one from the
         // last step, although two changes were made.
         b.loose->transform().SetPosition({-1, 0, 12});
       }},
      {"root box turned", [](Boxes& b) { b.loose->transform().SetEulerAngles({0, 45, 0}); }},
      {"root box scaled", [](Boxes& b) { b.loose->transform().SetLocalScale({1, 2, 3}); }},
      {"held box moved", [](Boxes& b) { b.held->transform().SetLocalPosition({0, 0, 0}); }},
      {"holder moved", [](Boxes& b) { b.holder->transform().SetPosition({1, 0, 11}); }},
      {"holder turned", [](Boxes& b) { b.holder->transform().SetEulerAngles({0, 90, 0}); }},
      {"holder scaled", [](Boxes& b) { b.holder->transform().SetLocalScale({1, 1, 1}); }},
      {"holder moved after the held box was read",
       [](Boxes& b) {
         // The read brings the held box's matrix up to date just before its parent moves, so the
         // move has to make that matrix out of date once more.
         b.held->transform().localToWorldMatrix();
         b.holder->transform().SetPosition({3, 0, 9});
       }},
      {"held box handed to the root", [](Boxes& b) { b.held->transform().SetParent(nullptr, false); }},
      {"loose box put under the holder", [](Boxes& b) { b.loose->transform().SetParent(&b.holder->transform(), false); }},
      {"size", [](Boxes& b) { b.heldBox->size = glm::vec3(2, 2, 2); }},
      {"centre", [](Boxes& b) { b.looseBox->center = glm::vec3(0, 1, 0); }},
      {"size of one of two boxes on an object", [](Boxes& b) { b.secondBox->size = glm::vec3(1, 1, 1); }},
      {"layer", [](Boxes& b) { b.loose->SetLayer(3); }},
      {"switched off and on, moved while off",
       [](Boxes& b) {
         b.looseBox->SetEnabled(false);
         // The move happens while the collider is off, so switching it on again must not bring
         // back the box from before.
         b.loose->transform().SetPosition({0, 0, 0});
         b.looseBox->SetEnabled(true);
       }},
      {"object off, moved, on",
       [](Boxes& b) {
         b.holder->SetActive(false);
         b.holder->transform().SetPosition({5, 5, 5});
         b.holder->SetActive(true);
       }},
      {"a box added to the loose object", [](Boxes& b) { b.loose->AddComponent<BoxCollider>(); }},
      {"a box added after the loose object moved",
       [](Boxes& b) {
         b.loose->transform().SetPosition({2, 2, 2});
         b.loose->AddComponent<BoxCollider>();
       }},
      {"sent to NaN", [nan](Boxes& b) { b.loose->transform().SetPosition({nan, 0, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps changes from piling up from one case to the next.
    Boxes b;
    c.change(b);
    ExpectFresh(b, "before the step");
    b.engine.Step(0.02f);
    ExpectFresh(b, "after the step");
    // Most setters now write the value that is already there, while cases such as "root box moved
    // and back" leave that value and return to it; the box must be right either way.
    c.change(b);  // again, from the state the step left
    ExpectFresh(b, "changed again");
    b.engine.Step(0.02f);
    ExpectFresh(b, "next step");
  }
}

TEST(PhysicsWorldKeptBounds, ABoxUnderParentsIsGlmsEnclosingBoxToTheBit) {
  // The plain way: the centre through the whole matrix, the half size through its absolute 3x3.
  auto plain = [](const BoxCollider& box) {
    const glm::mat4& m = box.transform().localToWorldMatrix();
    const glm::vec3 c = glm::vec3(m * glm::vec4(box.center.value(), 1.0f));
    // Taking absolute values adds up how far each local axis reaches along a world axis, whatever
    // its sign. A unit cube turned 45 degrees about y reaches 0.707 * 0.5 + 0.707 * 0.5, about
    // 0.707, along x and z.
    const glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
    // The absolute size keeps min from passing max: a size of -2, as in "mirrored and uneven",
    // gives a half size of 1.
    const glm::vec3 e = a * (glm::abs(box.size.value()) * 0.5f);
    return Bounds{c - e, c + e};
  };
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    glm::vec3 holderPosition, holderDegrees, holderScale, center, size;
  };
  std::vector<Case> cases = {
      {"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
      {"moved holder, offset centre", {3, -1, 250}, {0, 0, 0}, {1, 1, 1}, {0.5f, 2, -1}, {1, 2, 3}},
      {"turned", {1, 2, 3}, {30, 45, 60}, {1, 1, 1}, {0.25f, 0, 0.125f}, {2, 0.5f, 1}},
      {"mirrored and uneven", {-4, 0.25f, 9}, {10, -120, 5}, {-1, 3, -0.5f}, {1, -1, 1}, {-2, 1, 0.5f}},
      {"negative zeros", {-0.0f, 0, 0}, {0, 0, 0}, {-0.0f, 1, 1}, {-0.0f, 0, -0.0f}, {0, -0.0f, 1}},
      {"flat", {0, 0, 0}, {0, 90, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}},
      {"far and huge", {1e30f, -1e30f, 1e20f}, {0, 0, 180}, {1e5f, 1e5f, 1e5f}, {1e3f, 0, 0}, {1e10f, 1, 1}},
      {"endless", {inf, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, inf, 1}},
  };
  // And poses whose products round: any change in the order of the sums shows in some of them.
  RandomSource rng(7);
  auto any = [&](float lo, float hi) { return glm::vec3(rng.Range(lo, hi), rng.Range(lo, hi), rng.Range(lo, hi)); };
  // The fixed seed keeps the poses repeatable. Scales start at 0.1, so zero and mirrored scales
  // are covered only by the named cases above.
  for (int i = 0; i < 40; ++i)
    cases.push_back({"random", any(-500, 500), any(-180, 180), any(0.1f, 7), any(-3, 3), any(0.05f, 9)});
  Engine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* holder = GameObject::Create("holder");
    GameObject* held = GameObject::Create("held", &holder->transform());
    holder->transform().SetPosition(c.holderPosition);
    holder->transform().SetEulerAngles(c.holderDegrees);
    holder->transform().SetLocalScale(c.holderScale);
    // The held object has its own offset and a 15 degree turn in every case, so even "plain" goes
    // through two combined transforms.
    held->transform().SetLocalPosition({0.5f, -0.25f, 2});
    held->transform().SetLocalEulerAngles({0, 15, 0});
    auto& box = held->AddComponent<BoxCollider>();
    box.center = c.center;
    box.size = c.size;
    // Asks for the fresh box directly, because this test is about the arithmetic and not about
    // what the world keeps.
    const Bounds got = box.FreshWorldBounds(), want = plain(box);
    for (int i = 0; i < 3; ++i) {
      // Two NaNs pass whatever their bits, since sign and payload can depend on how the NaN came
      // about. "endless" produces them: an infinite half size times a zero matrix entry is NaN.
      // Everything else must match to the bit, including the sign of a zero.
      EXPECT_TRUE(std::memcmp(&got.min[i], &want.min[i], sizeof(float)) == 0 || (std::isnan(got.min[i]) && std::isnan(want.min[i])))
          << "min " << i << ": " << got.min[i] << " against " << want.min[i];
      EXPECT_TRUE(std::memcmp(&got.max[i], &want.max[i], sizeof(float)) == 0 || (std::isnan(got.max[i]) && std::isnan(want.max[i])))
          << "max " << i << ": " << got.max[i] << " against " << want.max[i];
    }
    Object::Destroy(holder);
    engine.StepFrames(1);
  }
}
