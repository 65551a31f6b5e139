/*
 * Checks that a component's event callbacks follow the life of its game object. The Listener
 * component registers itself in Awake, and its untilDisable flag decides which helper component
 * lands on the object: one that withdraws the callbacks on disable and restores them on enable, or
 * one that keeps them until the object is destroyed. The tests switch, copy or destroy the object,
 * raise events, then compare the counters with the dispatcher's own ListenerCount. The dispatcher
 * is one shared instance, so the fixture empties it after each test.
 */
#include "core/EventDispatcherExtension.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace {

using platform::Engine;
using platform::GameObject;
using Zelk::EventDispatcher;
using Zelk::EventDispatcherExtension;

constexpr float kFrame = 1.0f / 60.0f;

struct OnBell : Zelk::IEventParam {};
struct OnLevel : Zelk::IEventParam {
  int level = 0;
  OnLevel() = default;
  explicit OnLevel(int l) : level(l) {}
};

class Listener : public platform::Component {
 public:
  // Read once, in Awake: a test that wants the other mode must set it before the object first
  // becomes active.
  bool untilDisable = true;
  int bells = 0;
  int lastLevel = 0;
  int lambdaBells = 0;
  void Awake() override {
    EventDispatcherExtension::AddListener<OnBell>(this, &Listener::OnBellRang, untilDisable);
    EventDispatcherExtension::AddListener<OnLevel>(this, &Listener::OnLevelUp, untilDisable);
    // A second OnBell callback for the same owner. It counts separately from OnBellRang, which is
    // why one live Listener shows 2 OnBell registrations and 3 switches in all.
    EventDispatcherExtension::AddListener<OnBell>(this, [this] { ++lambdaBells; }, untilDisable);
  }
  void OnBellRang() { ++bells; }
  void OnLevelUp(OnLevel e) { lastLevel = e.level; }
};

class EventDispatcherExtensionTest : public ::testing::Test {
 protected:
  void TearDown() override { EventDispatcher::Instance()->RemoveAllListener(); }
  Engine engine;
};

TEST_F(EventDispatcherExtensionTest, UntilDisableLeavesOnDisableAndComesBackOnceOnEnable) {
  GameObject* o = GameObject::Create("Listener");
  Listener& l = o->AddComponent<Listener>();
  EventDispatcherExtension::Dispatch<OnBell>(&l);
  EventDispatcherExtension::Dispatch(&l, OnLevel{3});
  EXPECT_EQ(l.bells, 1);
  EXPECT_EQ(l.lambdaBells, 1);
  EXPECT_EQ(l.lastLevel, 3);

  o->SetActive(false);
  EventDispatcher::Instance()->Dispatch<OnBell>();
  EventDispatcher::Instance()->Dispatch(OnLevel{4});
  EXPECT_EQ(l.bells, 1);
  EXPECT_EQ(l.lastLevel, 3);

  // Several disable/enable cycles: still exactly one registration each.
  o->SetActive(true);
  o->SetActive(false);
  o->SetActive(true);
  EventDispatcher::Instance()->Dispatch<OnBell>();
  EXPECT_EQ(l.bells, 2);
  EXPECT_EQ(l.lambdaBells, 2);
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount<OnBell>(), 2u);
  ASSERT_NE(o->GetComponent<Zelk::EvenDisableListener>(), nullptr);
  // Three is one switch per AddListener call in Awake. A higher number would mean that the disable
  // and enable cycles had added switches instead of flipping the existing ones.
  EXPECT_EQ(o->GetComponent<Zelk::EvenDisableListener>()->SwitchCount(), 3u);

  platform::Object::Destroy(o);
  engine.Step(kFrame);
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount<OnBell>(), 0u);
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount<OnLevel>(), 0u);
}

TEST_F(EventDispatcherExtensionTest, UntilDestroyKeepsHearingWhileDisabled) {
  GameObject* o = GameObject::Create("Listener");
  // Inactive before the component is added, so Awake waits and the flag can still be changed.
  o->SetActive(false);
  Listener& l = o->AddComponent<Listener>();
  l.untilDisable = false;
  o->SetActive(true);  // Awake registers now
  ASSERT_NE(o->GetComponent<Zelk::EventDestroyListener>(), nullptr);
  EXPECT_EQ(o->GetComponent<Zelk::EvenDisableListener>(), nullptr);

  o->SetActive(false);
  EventDispatcher::Instance()->Dispatch<OnBell>();
  EXPECT_EQ(l.bells, 1);

  platform::Object::Destroy(o);
  engine.Step(kFrame);
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount<OnBell>(), 0u);
}

TEST_F(EventDispatcherExtensionTest, CopiesOfATemplateRegisterTheirOwnCallbacksOnly) {
  GameObject& prefab = engine.CreateTemplate("ListenerPrefab");
  prefab.AddComponent<Listener>();  // a template never wakes, so it registers nothing
  GameObject* copy = platform::Object::Instantiate(prefab);
  Listener* l = copy->GetComponent<Listener>();
  ASSERT_NE(l, nullptr);
  EventDispatcher::Instance()->Dispatch<OnBell>();
  EXPECT_EQ(l->bells, 1);
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount<OnBell>(), 2u);

  // A live listener copied: the copy's switches belong to the copy, not to the original.
  GameObject* second = platform::Object::Instantiate(*copy);
  Listener* l2 = second->GetComponent<Listener>();
  // The original has heard one bell by now, so the copy starts from that count, and the test
  // compares against it rather than against a fixed number.
  int copiedBells = l2->bells;  // fields are copied with the object
  // Still 3 and not 6: the copy has just the switches for its own callbacks, with none carried
  // over from the original.
  EXPECT_EQ(second->GetComponent<Zelk::EvenDisableListener>()->SwitchCount(), 3u);
  copy->SetActive(false);
  EventDispatcher::Instance()->Dispatch<OnBell>();
  EXPECT_EQ(l->bells, 1);
  EXPECT_EQ(l2->bells, copiedBells + 1);
}

}  // namespace

namespace {

// Removal on destruction must not depend on the object having been awake.
TEST_F(EventDispatcherExtensionTest, ObjectDestroyedWithoutEverWakingLeavesNoCallbackBehind) {
  GameObject* o = GameObject::Create("Sleeper");
  o->SetActive(false);
  Listener& l = o->AddComponent<Listener>();  // never awake: registers from outside instead
  EventDispatcherExtension::AddListener<OnBell>(&l, &Listener::OnBellRang, false);
  EventDispatcher::Instance()->Dispatch<OnBell>();
  EXPECT_EQ(l.bells, 1) << "registered right away";

  platform::Object::Destroy(o);
  engine.Step(kFrame);
  EXPECT_EQ(EventDispatcher::Instance()->ListenerCount<OnBell>(), 0u);
  EventDispatcher::Instance()->Dispatch<OnBell>();  // would reach a freed object (ASan) if it stayed
}

}  // namespace
