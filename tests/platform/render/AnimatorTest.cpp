// The guard's and drone's animator: which state plays after bools, triggers and timed motions,
// for the cases the game's content does not show every run.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"

using namespace platform;

namespace {

// Members are initialised in the order written, so the engine must come first: input is added to
// it, and body and anim both need guard.
struct AnimatorWorld {
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();
  GameObject* guard = GameObject::Create("Guard");
  GameObject* body = GameObject::Create("Body", &guard->transform());
  Animator& anim = guard->AddComponent<Animator>();
};

TEST(Animator, ParametersAndStatesAreMatchedByName) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> build;  // states and transitions
    std::function<void(Animator&)> act;    // after 2 frames in the first state
    // Each case is judged at frame 3: two frames after build, then act, then one more.
    const char* state;                     // after one more frame
  } cases[] = {
      {"a bool and a trigger of one name are two parameters",
       [](Animator& a) {
         a.AddState("Idle", {MotionKind::None});
         a.AddState("Run", {MotionKind::Run, 0.2f, 2});
         // The fourth field tells the kind of parameter, here false for a bool, and the fifth the
         // value that bool must have. Setting only the trigger "Go" therefore leaves the animator
         // in Idle.
         a.AddTransition({"Idle", "Run", "Go", false, true});
       },
       [](Animator& a) { a.SetTrigger("Go"); }, "Idle"},
      {"a trigger of a bool's name fires its trigger transition only",
       [](Animator& a) {
         a.AddState("Idle", {MotionKind::None});
         a.AddState("Run", {MotionKind::Run, 0.2f, 2});
         a.AddState("Jump", {MotionKind::Bob, 0.2f, 2});
         a.AddTransition({"Idle", "Run", "Go", false, true});
         // An empty source name matches whatever state is playing. The bool transition on the same
         // name is listed first, so mixing up the two kinds would end in Run, not Jump.
         a.AddTransition({"", "Jump", "Go", true});
       },
       [](Animator& a) { a.SetTrigger("Go"); }, "Jump"},
      {"a bool set before any transition reads it",
       [](Animator& a) { a.AddState("Idle", {MotionKind::None}); },
       [](Animator& a) {
         // The value is stored by hash before any transition names "Go", and must still be found
         // when the transition added below looks it up.
         a.SetBool(Animator::StringToHash("Go"), true);
         a.AddState("Run", {MotionKind::Run, 0.2f, 2});
         a.AddTransition({"Idle", "Run", "Go", false, true});
       },
       "Run"},
      {"a bool never set counts as false",
       [](Animator& a) {
         a.AddState("Idle", {MotionKind::None});
         a.AddState("Calm", {MotionKind::Bob, 0.1f, 1});
         a.AddTransition({"Idle", "Calm", "Angry", false, false});
       },
       [](Animator&) {}, "Calm"},
      {"from a named state only",
       [](Animator& a) {
         a.AddState("Idle", {MotionKind::None});
         a.AddState("Run", {MotionKind::Run, 0.2f, 2});
         a.AddTransition({"Run", "Idle", "Stop", true});
       },
       [](Animator& a) { a.SetTrigger("Stop"); }, "Idle"},
      {"a transition to an unknown state goes there and plays nothing",
       [](Animator& a) {
         a.AddState("Idle", {MotionKind::Bob, 0.2f, 2});
         // "Nowhere" is never added as a state, yet currentState must report that name afterwards.
         a.AddTransition({"", "Nowhere", "Lost", true});
       },
       [](Animator& a) { a.SetTrigger("Lost"); }, "Nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimatorWorld w;
    c.build(w.anim);
    w.engine.StepFrames(2);
    c.act(w.anim);
    w.engine.StepFrames(1);
    EXPECT_EQ(w.anim.currentState(), c.state);
    EXPECT_TRUE(w.anim.IsInState(c.state));
  }
}

TEST(Animator, TimedStatesGoToTheirNextStateAndTheFirstOfADuplicatedNamePlays) {
  AnimatorWorld w;
  w.anim.AddState("Idle", {MotionKind::None});
  // The fourth motion value is the length, 0.25 s, after which the state moves on to "Rest"
  // without a trigger.
  w.anim.AddState("Step", {MotionKind::Bob, 0.5f, 1, 0.25f}, "Rest");  // next named before it exists
  w.anim.AddState("Rest", {MotionKind::None});
  // The negative height would pull the body down, so the check for y above 0.1 shows which of the
  // two definitions plays.
  w.anim.AddState("Step", {MotionKind::Bob, -3, 1});                    // never plays: "Step" is taken
  w.anim.AddTransition({"", "Step", "Hop", true});
  w.engine.StepFrames(1);
  w.anim.SetTrigger("Hop");
  w.engine.StepFrames(5);
  EXPECT_EQ(w.anim.currentState(), "Step");
  EXPECT_GT(w.body->transform().localPosition().y, 0.1f) << "the first Step bobs up";
  EXPECT_LT(w.body->transform().localPosition().y, 0.5f);
  // 5 + 12 = 17 frames at 60 a second make about 0.28 s.
  w.engine.StepFrames(12);  // past 0.25 s
  EXPECT_EQ(w.anim.currentState(), "Rest");
  // Rest has no motion of its own, so the offset left by the bob must be taken back.
  EXPECT_NEAR(w.body->transform().localPosition().y, 0, 1e-5);
}

}  // namespace
