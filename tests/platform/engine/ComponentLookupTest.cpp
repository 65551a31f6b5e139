// GetComponent remembers its answers per object: these cases change the components after an
// answer was given and check that the next answer follows.
#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/Engine.h"

using namespace platform;

namespace {

class Health : public Component {};
class Shield : public Component {};

// An interface a component may carry besides Component (a cross cast, like PointerHandler).
class Tappable {
 public:
  virtual ~Tappable() = default;
};
class TapTarget : public Component, public Tappable {};

// On its destruction, writes down what its object answers for itself and for Health.
struct Findings {
  bool itself = true, health = false;
};
class Witness : public Component {
 public:
  Findings* findings = nullptr;
  void OnDestroy() override {
    if (!findings) return;
    findings->itself = gameObject().GetComponent<Witness>() != nullptr;
    findings->health = gameObject().GetComponent<Health>() != nullptr;
  }
};

template <int N>
class Tag : public Component {};

template <int... N>
int TagsFound(GameObject& o, std::integer_sequence<int, N...>) {
  return ((o.GetComponent<Tag<N>>() != nullptr ? 1 : 0) + ...);
}

}  // namespace

TEST(ComponentLookup, AnswersFollowComponentsAddedAndDestroyed) {
  Engine engine;
  GameObject* o = GameObject::Create("o");
  EXPECT_EQ(o->GetComponent<Health>(), nullptr);
  EXPECT_EQ(o->GetComponent<Tappable>(), nullptr);

  Health& health = o->AddComponent<Health>();
  TapTarget& tap = o->AddComponent<TapTarget>();
  EXPECT_EQ(o->GetComponent<Health>(), &health) << "a component added after a 'none' answer is found";
  EXPECT_EQ(o->GetComponent<Tappable>(), static_cast<Tappable*>(&tap)) << "found through its interface";
  EXPECT_EQ(o->GetComponent<Component>(), &health) << "the first in order";
  EXPECT_EQ(o->GetComponent<Shield>(), nullptr);

  Object::Destroy(&health);
  EXPECT_EQ(o->GetComponent<Health>(), &health) << "still there until the end of the frame";
  engine.StepFrames(1);
  EXPECT_EQ(o->GetComponent<Health>(), nullptr);
  EXPECT_EQ(o->GetComponent<Component>(), &tap);

  Shield& shield = o->AddComponent<Shield>();
  EXPECT_EQ(o->GetComponent<Shield>(), &shield);
}

TEST(ComponentLookup, AComponentBeingDestroyedIsNoLongerFoundOnItsObject) {
  Engine engine;
  // The component alone, then a whole object whose Health comes after the witness: each time the
  // witness no longer finds itself, and Health is found while it has not been destroyed itself.
  for (bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "the object destroyed" : "the component destroyed");
    GameObject* o = GameObject::Create("o");
    Witness& w = o->AddComponent<Witness>();
    o->AddComponent<Health>();
    Findings findings;
    w.findings = &findings;
    ASSERT_EQ(o->GetComponent<Witness>(), &w);   // remembered before the destruction
    ASSERT_NE(o->GetComponent<Health>(), nullptr);
    if (wholeObject) Object::Destroy(o);
    else Object::Destroy(&w);
    engine.StepFrames(1);
    EXPECT_FALSE(findings.itself);
    EXPECT_TRUE(findings.health);
    if (!wholeObject) {
      EXPECT_EQ(o->GetComponent<Witness>(), nullptr);
    }
  }
}

TEST(ComponentLookup, ACopyAnswersWithItsOwnComponents) {
  Engine engine;
  GameObject& original = engine.CreateTemplate("original");
  Health& health = original.AddComponent<Health>();
  EXPECT_EQ(original.GetComponent<Health>(), &health);
  EXPECT_EQ(original.GetComponent<Shield>(), nullptr);
  GameObject* copy = Object::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  Health* copied = copy->GetComponent<Health>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, &health);
  EXPECT_EQ(&copied->gameObject(), copy);
  EXPECT_EQ(copy->GetComponent<Shield>(), nullptr);
}

TEST(ComponentLookup, ManyKindsAskedOfOneObjectAreAllAnsweredRight) {
  Engine engine;
  GameObject* o = GameObject::Create("o");
  // More kinds than an object remembers: the ones past the limit are looked up every time.
  constexpr auto kinds = std::make_integer_sequence<int, 48>{};
  EXPECT_EQ(TagsFound(*o, kinds), 0);
  o->AddComponent<Tag<3>>();
  o->AddComponent<Tag<40>>();
  o->AddComponent<Tag<47>>();
  EXPECT_EQ(TagsFound(*o, kinds), 3);
  EXPECT_EQ(TagsFound(*o, kinds), 3) << "asked again, from what was remembered";
  Object::Destroy(o->GetComponent<Tag<40>>());
  engine.StepFrames(1);
  EXPECT_EQ(TagsFound(*o, kinds), 2);
  EXPECT_EQ(o->GetComponent<Tag<40>>(), nullptr);
  EXPECT_NE(o->GetComponent<Tag<47>>(), nullptr);
}
