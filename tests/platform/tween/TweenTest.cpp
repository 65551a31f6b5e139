/*
 * Runs tweens inside a real engine, a frame of 1/60 s at a time, and checks where objects, numbers
 * and callback counters stand after a known number of frames. A test starts a tween with one of
 * the DO or Tweens calls, sets it up by chaining on the returned handle, steps the engine and
 * compares. The fixture registers the tween system those calls rely on, and one test leaves it out
 * on purpose. Callbacks capture locals by reference, so their tweens must be finished, killed or
 * no longer stepped when those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {

// GoogleTest builds a new fixture for each test, so tweens and objects left over by one test
// belong to an engine that the next one does not use.
class TweenTest : public ::testing::Test {
 protected:
  // Object is also a name in platform. Both work inside the tests because the lookup of a name
  // before :: ignores functions, so Object::Destroy still reaches the platform one.
  GameObject* Object(const std::string& name = "box") { return GameObject::Create(name); }
  // Whole frames of 1/60 s.
  void Frames(int n) { engine.StepFrames(n); }

  Engine engine;
  // Must stay below engine: members are initialised in the order they are declared, and this one
  // calls into the engine.
  TweenSystem& tweens = engine.AddSystem<TweenSystem>();
};

// A tolerance of 0 asks for exact equality, which the punch and shake tests use to show that no
// rounding is left behind.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angle of the rotation about y, in degrees within [0, 360).
float Yaw(const glm::quat& q) {
  // Turns the forward axis and reads its direction in the xz plane. A turn of 90 gives (1, 0, 0)
  // and atan2(1, 0) = 90; a turn of 225 comes out of atan2 as -135 and is lifted by 360.
  glm::vec3 f = q * glm::vec3(0, 0, 1);
  float a = glm::degrees(std::atan2(f.x, f.z));
  return a < 0 ? a + 360 : a;
}

}  // namespace

TEST_F(TweenTest, MoveReachesItsEndOnTimeAndNotBefore) {
  GameObject* box = Object();
  box->transform().SetPosition({1, 0, 0});
  int completions = 0;
  Tween t = DOMove(box->transform(), {1, 0, 10}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Frames(30);
  ExpectVec(box->transform().position(), {1, 0, 5}, 1e-3f);
  Frames(29);  // one frame short
  // After 59 of 60 frames z is about 9.83, so a tween that ended a frame early would show here.
  EXPECT_LT(box->transform().position().z, 10.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(t.IsPlaying());
  Frames(1);
  ExpectVec(box->transform().position(), {1, 0, 10});
  EXPECT_EQ(completions, 1);
  // The handle outlives its tween: it can still be asked, and answers that nothing is running.
  EXPECT_FALSE(t.IsActive()) << "killed when complete";
  Frames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsAfterItsDelay) {
  GameObject* box = Object();
  // The delay takes frames 1 to 30 and the move frames 31 to 60. The object is shifted at frame
  // 15, so a start value read at creation would be 0 and not 4.
  Tween t = DOLocalMoveY(box->transform(), 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(15);
  box->transform().SetLocalPosition({0, 4, 0});  // moved by something else during the delay
  Frames(14);
  EXPECT_EQ(box->transform().localPosition().y, 4.0f) << "still waiting";
  Frames(16);  // 0.25 s into the move
  // 4 + 6 * 0.5 = 7 here; a start of 0 would give 5. One frame moves 0.2, so the tolerance of 0.05
  // also catches a delay that is a frame out.
  EXPECT_NEAR(box->transform().localPosition().y, 4 + 6 * 0.25f / 0.5f, 0.05f);
  Frames(15);
  EXPECT_EQ(box->transform().localPosition().y, 10.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
  GameObject* a = Object("a");
  GameObject* b = Object("b");
  a->transform().SetLocalScale(glm::vec3(2));
  b->transform().SetLocalScale(glm::vec3(1));
  // Relative adds to the value found at the start: 2 + 0.5 = 2.5, where an absolute tween would
  // shrink the object to 0.5.
  DOScale(a->transform(), 0.5f, 0.1f).SetRelative();
  Tween from = DOScale(b->transform(), 0.5f, 0.1f).From().SetEase(Ease::Linear);
  Frames(1);
  // From swaps the ends: it runs from the given 0.5 to the object's own 1. The first of the 6
  // frames in 0.1 s brings it to about 0.583.
  EXPECT_NEAR(b->transform().localScale().x, 0.5f + 0.5f / 6, 1e-3f) << "a From tween starts at the given value";
  Frames(6);
  ExpectVec(a->transform().localScale(), glm::vec3(2.5f));
  ExpectVec(b->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(TweenTest, PunchSwingsAndReturnsExactlyToItsStart) {
  GameObject* box = Object();
  box->transform().SetLocalScale({1, 2, 1});
  box->transform().SetLocalPosition({3, 0, 0});
  DOPunchScale(box->transform(), glm::vec3(0.1f), 0.2f, 1, 1);
  DOPunchPosition(box->transform(), {0, 1, 0}, 0.5f, 10, 0);
  // minY starts above the resting height of 0 and the maxima at 0, so the values seen in the loop
  // replace them.
  float maxScale = 0, minY = 1, maxY = 0;
  // 40 frames are 0.67 s and outlast both punches, so the checks after the loop see the final
  // values.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    maxScale = std::max(maxScale, box->transform().localScale().x);
    minY = std::min(minY, box->transform().localPosition().y);
    maxY = std::max(maxY, box->transform().localPosition().y);
  }
  EXPECT_GT(maxScale, 1.05f);
  EXPECT_GT(maxY, 0.5f);
  EXPECT_GE(minY, 0.0f) << "no elasticity: never past the start";
  // Swinging back by adding and subtracting offsets could leave rounding errors; zero tolerance
  // demands the very value the punch began with.
  ExpectVec(box->transform().localScale(), {1, 2, 1}, 0);
  ExpectVec(box->transform().localPosition(), {3, 0, 0}, 0);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
  GameObject* box = Object();
  box->transform().SetLocalPosition({0, 1, 0});
  box->transform().SetLocalEulerAngles({0, 30, 0});
  const glm::quat startRotation = box->transform().localRotation();
  DOShakePosition(box->transform(), 0.5f, glm::vec3(0.5f, 0.5f, 0), 20, 90, true);
  DOShakeRotation(box->transform(), 0.5f, 20, 10, 10, true);
  float maxOffset = 0;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    glm::vec3 o = box->transform().localPosition() - glm::vec3(0, 1, 0);
    // The strength is a limit for each axis, so it is checked on x and not on the length, which
    // may reach about 0.71 with x and y together.
    EXPECT_LE(std::abs(o.x), 0.5f + 1e-4f);
    EXPECT_NEAR(o.z, 0, 1e-5f) << "no strength on z";
    maxOffset = std::max(maxOffset, glm::length(o));
  }
  // Without this a shake that never moved the object would pass the limits above.
  EXPECT_GT(maxOffset, 0.1f);
  ExpectVec(box->transform().localPosition(), {0, 1, 0}, 0);
  // q and -q are the same rotation, so the sign of the dot product is dropped; a size of 1 means
  // equal rotations.
  EXPECT_NEAR(std::abs(glm::dot(box->transform().localRotation(), startRotation)), 1.0f, 1e-6f);
}

TEST_F(TweenTest, JumpRisesAboveThePathAndLandsOnTheEnd) {
  GameObject* box = Object();
  // The height is added to the straight path. Half-way along, the path is at z = -1 and the single
  // jump at its top, 2 above it.
  DOJump(box->transform(), {0, 0, -2}, 2, 1, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  ExpectVec(box->transform().position(), {0, 2, -1}, 0.01f);
  Frames(30);
  ExpectVec(box->transform().position(), {0, 0, -2});
  // Two jumps: back on the path half-way.
  DOJump(box->transform(), {0, 0, 2}, 1, 2, 1.0f).SetEase(Ease::Linear);
  // The second tween starts from z = -2, where the first landed. Each of its jumps lasts 0.5 s, so
  // frame 15 is the top of the first and frame 30 its landing.
  Frames(15);
  EXPECT_NEAR(box->transform().position().y, 1.0f, 0.01f);
  Frames(15);
  EXPECT_NEAR(box->transform().position().y, 0.0f, 0.01f);
}

TEST_F(TweenTest, RotationsBeyond360AndIncrementalLoopsKeepAdding) {
  GameObject* spinner = Object("spinner");
  GameObject* shortest = Object("shortest");
  // 90 degrees per loop, each loop carrying on from the last: 2.5 loops make 225 degrees.
  DORotate(spinner->transform(), {0, 90, 0}, 1.0f, RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  // Shortest path: (0, 360, 0) is where it already is.
  DOLocalRotate(shortest->transform(), {0, 360, 0}, 1.0f);
  Frames(150);
  EXPECT_NEAR(Yaw(spinner->transform().rotation()), 225, 0.1f);
  EXPECT_NEAR(Yaw(shortest->transform().localRotation()), 0, 0.1f);
  // 210 frames make 3.5 loops, 315 degrees. Stopping short of a full turn matters, as Yaw cannot
  // tell 360 from 0.
  Frames(60);
  EXPECT_NEAR(Yaw(spinner->transform().rotation()), 315, 0.1f);

  // Beyond 360 within one loop: two full turns pass through 180 at a quarter.
  GameObject* twice = Object("twice");
  // 720 degrees is the same orientation as the start, so a shortest-path turn would stand still;
  // here a quarter of the way is 180.
  DOLocalRotate(twice->transform(), {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(Yaw(twice->transform().localRotation()), 180, 0.5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndCountSteps) {
  struct Case {
    LoopType type;
    float afterOneAndHalf;  // x after 1.5 loops of 0 -> 1
    float atEnd;            // x after all 3 loops
  };
  // Restart and Yoyo share their numbers: after 1.5 loops one is half-way out and the other
  // half-way back, and an odd number of loops leaves both at 1. The endless yoyo after the loop
  // tells them apart, with 0.75 after 1.25 loops where Restart would be at 0.25.
  const Case cases[] = {{LoopType::Restart, 0.5f, 1}, {LoopType::Yoyo, 0.5f, 1}, {LoopType::Incremental, 1.5f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    GameObject* box = Object();
    // The callbacks refer to these counters, which go at the end of each pass; the 180 frames
    // below finish the 3 loops before that.
    int steps = 0, completions = 0;
    DOMoveX(box->transform(), 1, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    Frames(90);
    EXPECT_NEAR(box->transform().position().x, c.afterOneAndHalf, 1e-3f);
    EXPECT_EQ(steps, 1);
    Frames(90);
    EXPECT_NEAR(box->transform().position().x, c.atEnd, 1e-4f);
    // The last loop counts as a step too, so the third step and the completion come together.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
  }
  // Yoyo is on its way back in the second loop.
  GameObject* bob = Object();
  DOLocalMoveY(bob->transform(), 1, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(75);
  EXPECT_NEAR(bob->transform().localPosition().y, 0.75f, 1e-3f);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsStopped) {
  GameObject* cover = Object("cover");
  GameObject* plane = Object("plane");
  float alpha = 0;
  // SetUpdate(true) puts this tween on real time, which goes on at a time scale of 0.
  Tweens::To<float>(*cover, [&] { return alpha; }, [&](const float& a) { alpha = a; }, 1.0f, 0.5f).SetUpdate(true);
  DOMoveZ(plane->transform(), 10, 0.5f);
  bool called = false;
  Tweens::DelayedCall(0.3f, [&] { called = true; });  // real time by default
  Time::SetTimeScale(0);
  // 0.5 s is 30 frames; the extra one keeps rounding in the summed frame times from deciding the
  // result.
  Frames(31);
  EXPECT_EQ(alpha, 1.0f);
  EXPECT_TRUE(called);
  EXPECT_EQ(plane->transform().position().z, 0.0f);
  Time::SetTimeScale(1);
  // None of the stopped time was counted for the plane, so it needs its full 0.5 s from here.
  Frames(31);
  EXPECT_EQ(plane->transform().position().z, 10.0f);
}

TEST_F(TweenTest, KillingATargetsTweensStopsTheirCallbacks) {
  GameObject* table = Object("table");
  GameObject* other = Object("other");
  int updates = 0, completions = 0, otherUpdates = 0;
  DOScale(table->transform(), 2, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
  DOMoveX(table->transform(), 5, 1.0f).OnComplete([&] { ++completions; });
  DOMoveX(other->transform(), 5, 1.0f).OnUpdate([&] { ++otherUpdates; });
  Frames(10);
  EXPECT_EQ(updates, 10);
  // Returns how many tweens it ended: the scale and the move of the table, but not the move of the
  // other object.
  EXPECT_EQ(DOKill(table->transform()), 2);
  Frames(70);
  EXPECT_EQ(updates, 10);
  EXPECT_EQ(completions, 0);
  // An update comes once a frame, the last frame included, and stops with the tween: 60 calls for
  // 1 s, although 80 frames have passed.
  EXPECT_EQ(otherUpdates, 60) << "other objects' tweens go on";
  EXPECT_LT(table->transform().localScale().x, 2.0f) << "left where it was";

  // Killing with completion jumps to the end and completes once.
  int done = 0;
  Tween t = DOMoveY(table->transform(), 3, 1.0f).OnComplete([&] { ++done; });
  Frames(2);
  // Takes the object where DOKill took its transform, and both find tweens made on that transform.
  // It is 1 because the two killed earlier no longer count.
  EXPECT_EQ(Tweens::Kill(*table, /*complete=*/true), 1);
  EXPECT_EQ(table->transform().position().y, 3.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t.IsActive());
  Frames(70);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TweenDiesQuietlyWithItsTarget) {
  GameObject* shot = Object("shot");
  int calls = 0;
  Tween t = DOMoveZ(shot->transform(), 5, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
    ++calls;
  });
  Frames(3);
  Object::Destroy(shot);  // gone at the end of the next frame
  Frames(1);
  // Read only after the frame in which the object goes, since callbacks may still run in that
  // frame. From here on even the kill callback, which shares the counter, must stay silent.
  int before = calls;
  Frames(70);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(t.IsActive());
  t.SetLoops(3).Kill();  // harmless on a dead tween
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KillFromInsideACallbackAndRestartOfAKeptTween) {
  GameObject* box = Object();
  int updates = 0;
  // Declared before it is assigned because the lambda captures it by reference; the lambda runs
  // only in later frames, when the handle has been filled in.
  Tween t;
  t = DOMoveX(box->transform(), 1, 1.0f).OnUpdate([&] {
    if (++updates == 5) t.Kill();
  });
  Frames(20);
  // 20 frames were stepped, so a kill that took effect late, or not at all, would show as more
  // than 5 updates.
  EXPECT_EQ(updates, 5);

  // A kept tween (no auto-kill) stays at its end and plays again on Restart.
  int completions = 0;
  Tween hit = DOScaleY(box->transform(), 2, 0.1f).SetAutoKill(false).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
  });
  // Ten frames outlast the 6 of this tween, so it rests at its end for a while and must neither be
  // removed nor complete again.
  Frames(10);
  EXPECT_TRUE(hit.IsComplete());
  EXPECT_TRUE(hit.IsActive());
  hit.Restart();
  EXPECT_EQ(box->transform().localScale().y, 1.0f) << "back to its start at once";
  Frames(10);
  EXPECT_EQ(box->transform().localScale().y, 2.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, SequenceAppendsJoinsInsertsAndRunsCallbacksInTimeOrder) {
  GameObject* box = Object();
  std::vector<std::string> events;
  Sequence s = Tweens::Sequence();
  // The parts lie on one time line: first move 0 to 1 s, joined scale 0 to 0.5, interval 1 to 1.5,
  // its callback at 1.5, second move 1.5 to 2.5. Join starts together with the part appended
  // before it. The callback inserted at 0.25 is added last but runs first, because time decides
  // the order.
  s.Append(DOMoveX(box->transform(), 1, 1.0f).SetEase(Ease::Linear))
      .Join(DOScale(box->transform(), 2, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { events.push_back("after interval"); })
      .Append(DOMoveX(box->transform(), 3, 1.0f).SetEase(Ease::Linear).OnComplete([&] { events.push_back("move"); }))
      .InsertCallback(0.25f, [&] { events.push_back("quarter"); })
      .OnComplete([&] { events.push_back("sequence"); });
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Frames(30);
  EXPECT_NEAR(box->transform().position().x, 0.5f, 1e-3f);
  EXPECT_NEAR(box->transform().localScale().x, 2.0f, 1e-3f) << "joined: ran alongside";
  EXPECT_EQ(events, (std::vector<std::string>{"quarter"}));
  Frames(60);  // 1.5 s: the interval is over
  EXPECT_NEAR(box->transform().position().x, 1.0f, 1e-3f);
  // The callback sits exactly at 1.5 s, the end of frame 90, and must have run by then and not a
  // frame later.
  EXPECT_EQ(events.size(), 2u);
  Frames(30);  // 2 s: half-way through the second move, which started from where the first ended
  EXPECT_NEAR(box->transform().position().x, 2.0f, 1e-3f);
  Frames(30);
  EXPECT_NEAR(box->transform().position().x, 3.0f, 1e-4f);
  // Both ends fall on 2.5 s; the child's completion comes before that of the sequence holding it.
  EXPECT_EQ(events, (std::vector<std::string>{"quarter", "after interval", "move", "sequence"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsReplayItsChildren) {
  GameObject* box = Object();
  int starts = 0;
  Sequence s = Tweens::Sequence();
  s.Append(DOScale(box->transform(), 1.2f, 0.25f).SetEase(Ease::Linear))
      .Append(DOScale(box->transform(), 1.0f, 0.25f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++starts; })
      .SetLoops(-1);
  // One loop lasts 0.5 s. 0.25 s into the third the first child has just ended, so the scale is
  // 1.2, and the callback at the end of a loop has run twice.
  Frames(75);  // 1.25 s: two and a half loops
  EXPECT_NEAR(box->transform().localScale().x, 1.2f, 1e-3f);
  EXPECT_EQ(starts, 2);
  // Yoyo: backwards through the children.
  GameObject* door = Object();
  Sequence y = Tweens::Sequence();
  y.Append(DOMoveX(door->transform(), 1, 0.5f).SetEase(Ease::Linear))
      .Append(DOMoveY(door->transform(), 1, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // The way out takes 1 s: x, then y. 0.25 s into the way back y has fallen to 0.5 while x still
  // holds 1, so the children are undone last first.
  Frames(75);  // 1.25 s: back through the y move, half-way
  ExpectVec(door->transform().position(), {1, 0.5f, 0}, 1e-3f);
  Frames(45);
  ExpectVec(door->transform().position(), {0, 0, 0}, 1e-4f);
}

TEST_F(TweenTest, SequenceRefusesTweensAlreadyPlayingOrTakenAndKillingItStopsChildren) {
  testing_support::ScopedLogCapture log;
  GameObject* box = Object();
  Tween playing = DOMoveX(box->transform(), 1, 1.0f);
  Frames(1);
  Sequence s = Tweens::Sequence();
  // Refused because the tween has already run for a frame on its own; the sequence stays usable
  // and accepts the next one.
  s.Append(playing);
  EXPECT_TRUE(log.Contains("A sequence takes only new tweens"));
  int updates = 0;
  Tween child = DOMoveY(box->transform(), 1, 1.0f).OnUpdate([&] { ++updates; });
  s.Append(child);
  Sequence other = Tweens::Sequence();
  // Emptied so that the next check can be met only by the second refusal, this time of a tween
  // that another sequence holds.
  log.Clear();
  other.Append(child);
  EXPECT_TRUE(log.Contains("A sequence takes only new tweens"));
  Frames(5);
  EXPECT_GT(updates, 0);
  s.Kill();
  // Taken right after the kill, so one more update in the 10 frames below would be caught.
  int before = updates;
  Frames(10);
  EXPECT_EQ(updates, before);
}

TEST_F(TweenTest, NumberTweensRoundAndColoursBlend) {
  int cash = 100;
  Tweens::To<int>([&] { return cash; }, [&](const int& v) { cash = v; }, 250, 1.0f).SetEase(Ease::Linear);
  glm::vec4 colour(1, 0, 0, 1);
  Tweens::To<glm::vec4>([&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, glm::vec4(0, 0, 1, 0), 1.0f)
      .SetEase(Ease::Linear);
  Frames(20);
  // A third of the way: 100 + 150 / 3 = 150. The float may land just below that, and cutting off
  // the fraction would then give 149.
  EXPECT_EQ(cash, 150);
  Frames(40);
  EXPECT_EQ(cash, 250);
  EXPECT_EQ(colour, glm::vec4(0, 0, 1, 0));
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheTweenGoesOn) {
  testing_support::ScopedLogCapture log;
  GameObject* box = Object();
  int completions = 0;
  // The update callback throws in every frame; each exception has to be caught for the tween to
  // reach its completion.
  DOMoveX(box->transform(), 1, 0.1f)
      .OnUpdate([] { throw std::runtime_error("boom"); })
      .OnComplete([&] { ++completions; });
  Frames(10);
  EXPECT_TRUE(log.Contains("[Tween] Exception in OnUpdate: boom"));
  EXPECT_EQ(completions, 1);
}

// A plain TEST, since the fixture would add the very system that has to be absent.
TEST(TweenWithoutSystem, SaysSoOnceAndReturnsHarmlessHandles) {
  testing_support::ScopedLogCapture log;
  Engine engine;
  GameObject* box = GameObject::Create("box");
  Tween a = DOMove(box->transform(), {1, 1, 1}, 1.0f).SetEase(Ease::OutBack).OnComplete([] {});
  Tween b = Tweens::DelayedCall(1.0f, [] {});
  // Handles made without a system accept further calls and can be passed to a sequence without
  // effect.
  Sequence s = Tweens::Sequence().Append(a);
  engine.StepFrames(70);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(box->transform().position(), glm::vec3(0));
  // Three calls needed the system, but only one error is logged.
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(log.Contains("No TweenSystem"));
}

TEST_F(TweenTest, DelayedCallsKeepTheirClockAndDieWithTheirOwner) {
  GameObject* owner = Object("owner");
  int realCalls = 0, gameCalls = 0, ownedCalls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++realCalls; });
  Tweens::DelayedCall(0.5f, [&] { ++gameCalls; }, /*ignoreTimeScale=*/false);
  Tweens::DelayedCall(*owner, 0.5f, [&] { ++ownedCalls; });
  // Frames now add 1/60 s of real time but 1/120 s of game time: the real-time calls are due at
  // frame 30 and the game-time one at frame 60.
  Time::SetTimeScale(0.5f);
  Frames(29);
  EXPECT_EQ(realCalls, 0);
  Frames(1);
  EXPECT_EQ(realCalls, 1);
  EXPECT_EQ(ownedCalls, 1);
  EXPECT_EQ(gameCalls, 0) << "half speed: 0.25 s of game time so far";
  Frames(30);
  EXPECT_EQ(gameCalls, 1);

  // 0.2 s would be over after 12 of the 30 frames, so a count of 0 means the call was dropped, not
  // that it is still waiting.
  int late = 0;
  Tweens::DelayedCall(*owner, 0.2f, [&] { ++late; });
  Object::Destroy(owner);
  Frames(30);
  EXPECT_EQ(late, 0) << "the owner went first";
}

TEST_F(TweenTest, NestedSequencesPrependAndInsert) {
  GameObject* box = Object();
  std::vector<std::string> events;
  Sequence inner = Tweens::Sequence();
  inner.Append(DOMoveX(box->transform(), 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { events.push_back("inner done"); });
  // Appending and inserting put the inner sequence at 0 to 0.5 s and y at 0.25 to 0.75. The
  // prepended z move shifts both by 0.5, and the interval, which goes in front of everything,
  // shifts all three by another 0.5: z 0.5 to 1, inner 1 to 1.5, y 1.25 to 1.75.
  Sequence outer = Tweens::Sequence();
  outer.Append(inner)
      .Insert(0.25f, DOMoveY(box->transform(), 2, 0.5f).SetEase(Ease::Linear))
      .Prepend(DOMoveZ(box->transform(), 3, 0.5f).SetEase(Ease::Linear))  // everything else moves 0.5 s later
      .PrependInterval(0.5f);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.75f);
  Frames(30);
  ExpectVec(box->transform().position(), {0, 0, 0}, 1e-4f);
  Frames(30);  // 1 s: the prepended z move is done, the inner sequence begins
  ExpectVec(box->transform().position(), {0, 0, 3}, 1e-3f);
  Frames(30);  // 1.5 s: inner done, y half-way
  ExpectVec(box->transform().position(), {1, 1, 3}, 1e-3f);
  EXPECT_EQ(events, (std::vector<std::string>{"inner done"}));
  Frames(15);
  ExpectVec(box->transform().position(), {1, 2, 3}, 1e-4f);
}

TEST_F(TweenTest, SequenceDiesWithTheObjectsItAnimates) {
  GameObject* panel = Object("panel");
  int completions = 0;
  Sequence open = Tweens::Sequence();
  open.Append(DOScale(panel->transform(), 1.1f, 0.2f)).Append(DOScale(panel->transform(), 1.0f, 0.1f)).OnComplete([&] {
    ++completions;
  });
  // Stops within the first of the two scalings, so the second has not begun when the panel goes.
  Frames(5);
  Object::Destroy(panel);
  Frames(30);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(open.IsActive());
}

TEST_F(TweenTest, ZeroOrNonsenseDurationsEndAtOnce) {
  GameObject* box = Object();
  int completions = 0;
  // NaN is in the list because comparing it with anything is false: a check for d <= 0 would let
  // it through, and a tween waiting for it would never end.
  for (float d : {0.0f, -1.0f, std::nanf("")}) {
    DOMoveX(box->transform(), 4, d).OnComplete([&] { ++completions; });
  }
  Frames(1);
  EXPECT_EQ(box->transform().position().x, 4.0f);
  // Three separate tweens on the same value, each completing once within a single frame.
  EXPECT_EQ(completions, 3);
}

namespace {
// Target for completions given as member functions: one counts its calls, the other throws.
class Landing : public Component {
 public:
  void Land() { ++landed; }
  void Fail() { throw std::runtime_error("no runway"); }
  int landed = 0;
};
}  // namespace

// A completion given as a call on a component runs once at the end while the component exists,
// is skipped once it is gone (its tween's target living on), and either form of OnComplete
// replaces the other.
TEST_F(TweenTest, ACompletionOnAComponentRunsOnlyWhileItExists) {
  struct Case {
    const char* what;
    bool destroyOwner;     // the component goes halfway through (its object stays)
    bool thenFunction;     // OnComplete(function) set afterwards
    int landed, functions;
  };
  const Case cases[] = {
      {"owner alive", false, false, 1, 0},
      {"owner destroyed", true, false, 0, 0},
      {"replaced by a function", false, true, 0, 1},
  };
  for (const Case& c : cases) {
    GameObject* box = Object();
    Landing& owner = box->AddComponent<Landing>();
    int functions = 0;
    Tween t = DOMove(box->transform(), {0, 0, 1}, 0.5f).OnComplete<&Landing::Land>(owner);
    if (c.thenFunction) t.OnComplete([&] { ++functions; });
    Frames(15);
    // Removes only the component. The tween belongs to the box, which stays, so it still runs to
    // its end and just the call is skipped.
    if (c.destroyOwner) Object::Destroy(&owner);
    Frames(30);
    EXPECT_FALSE(t.IsActive()) << c.what;
    ExpectVec(box->transform().position(), {0, 0, 1});
    // The reference is dead once the component has been destroyed, so the counter may be read only
    // in the other cases; in that row the landed number is not compared.
    if (!c.destroyOwner) {
      EXPECT_EQ(owner.landed, c.landed) << c.what;
    }
    EXPECT_EQ(functions, c.functions) << c.what;
  }
  // A function first, then a call on the component: only the call.
  GameObject* box = Object();
  Landing& owner = box->AddComponent<Landing>();
  int functions = 0;
  DOMove(box->transform(), {0, 0, 1}, 0.1f).OnComplete([&] { ++functions; }).OnComplete<&Landing::Land>(owner);
  Frames(10);
  EXPECT_EQ(functions, 0);
  EXPECT_EQ(owner.landed, 1);
  // A call that throws is logged, as a function's would be.
  testing_support::ScopedLogCapture log;
  // Uses the other method on the same component, so the earlier count of landings is not touched.
  DOMove(box->transform(), {0, 0, 2}, 0.1f).OnComplete<&Landing::Fail>(owner);
  Frames(10);
  EXPECT_TRUE(log.Contains("[Tween] Exception in OnComplete: no runway"));
}
