// SDL's event queue read by the EventPump, as the window reads it: the phone's lifecycle events
// reach the components as pause and focus calls once per transition, fingers become touches of
// their own, SDL's made-up mouse events are left out, and the safe area follows the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/window/EventPump.h"
#include "platform/window/SystemEventQueue.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {

// What the components hear, in order: "focus 0", "pause 1", ...
class LifecycleJournal : public Component {
 public:
  void OnApplicationPause(bool paused) override { lines.push_back(std::string("pause ") + (paused ? "1" : "0")); }
  void OnApplicationFocus(bool focused) override { lines.push_back(std::string("focus ") + (focused ? "1" : "0")); }
  // Grows over a whole test, so an expected list holds the calls since the start unless the test
  // clears it, as the table of sequences does between its cases.
  std::vector<std::string> lines;
};

using Event = SystemEventQueue::Event;
using Phase = SystemEventQueue::Phase;

// Events are pushed into the queue first, then Pump hands them to the engine and the input, and a
// frame makes touches visible to Input. Lifecycle calls reach the journal in Pump itself, so the
// tests for them need no frame.
class EventPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(events.ok());
    // SDL has one event queue for the whole process, so it is emptied before and after each test;
    // a leftover event would otherwise be pumped by the next test.
    events.Flush();
    journal = &GameObject::Create("Journal")->AddComponent<LifecycleJournal>();
    engine.StepFrames(1);
  }
  void TearDown() override { events.Flush(); }

  // A failed ASSERT leaves only the function it stands in, so the calling test goes on after a
  // failed push, with the failure recorded.
  void Push(Event e) { ASSERT_TRUE(events.Push(e)); }
  // x, y: 0..1 across the window from its top-left corner (beyond it when the finger has left).
  void PushFinger(Phase phase, long long finger, float x, float y) { ASSERT_TRUE(events.PushFinger(phase, finger, x, y)); }
  // The position is in window points from the top-left corner, unlike PushFinger's fractions: the
  // middle of this window is 270, 480 here and 0.5, 0.5 there.
  void PushMouse(Phase phase, int x, int y, bool madeUpFromTouch) {
    ASSERT_TRUE(events.PushMouse(phase, x, y, madeUpFromTouch));
  }
  // Pumps what is queued, then runs one frame.
  void PumpAndStep() {
    // Expects that no quit is queued, so a test that pushes Quit has to call Pump itself.
    EXPECT_TRUE(pump.Pump(engine, input, size));
    engine.StepFrames(1);
  }

  SystemEventQueue events;
  // Must be declared before input and audio: members are initialised in the order of declaration,
  // and both call AddSystem on this engine.
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();
  AudioSystem& audio = engine.AddSystem<AudioSystem>();
  EventPump pump;
  EventPump::Size size{540, 960, 1080, 1920};  // a window of 540 x 960 points on a 2x screen
  LifecycleJournal* journal = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(EventPumpTest, ThePhonesTripToTheBackgroundAndBackIsHeardOnceInOrder) {
  // What Android sends through SDL: the lifecycle pair and the window's own focus and size events.
  Push(Event::WillEnterBackground);
  // These events overlap in meaning. Whichever of them causes a call, the four together may give
  // only one focus call and one pause call, with the focus first.
  Push(Event::FocusLost);
  Push(Event::Minimized);
  Push(Event::DidEnterBackground);
  ASSERT_TRUE(pump.Pump(engine, input, size));
  EXPECT_EQ(journal->lines, (Lines{"focus 0", "pause 1"}));
  EXPECT_TRUE(pump.lifecycle().inBackground());
  EXPECT_TRUE(audio.suspended());

  Push(Event::WillEnterForeground);
  // Pumped apart from the events that follow, so that the state halfway back can be looked at:
  // WillEnterForeground alone must not end the background.
  ASSERT_TRUE(pump.Pump(engine, input, size));
  EXPECT_TRUE(pump.lifecycle().inBackground()) << "nothing runs until the app is on screen again";
  Push(Event::DidEnterForeground);
  Push(Event::Restored);
  Push(Event::FocusGained);
  ASSERT_TRUE(pump.Pump(engine, input, size));
  // The journal was not cleared, so this is the whole trip. The return mirrors the leaving: the
  // pause ends before the focus comes back.
  EXPECT_EQ(journal->lines, (Lines{"focus 0", "pause 1", "pause 0", "focus 1"}));
  EXPECT_FALSE(pump.lifecycle().inBackground());
  EXPECT_FALSE(audio.suspended());
}

// The sequences other systems send, and what the components hear of them.
TEST_F(EventPumpTest, EachSystemsWayOfLeavingAndComingBackGivesTheSameCalls) {
  struct Case {
    const char* what;
    std::vector<Event> events;
    Lines heard;
    // Where the pump must believe the app to be after the last event. It is true only for the case
    // that gains focus without a foreground event.
    bool background;
  };
  const std::vector<Case> cases = {
      {"a desktop window minimised and restored",
       {Event::FocusLost, Event::Minimized, Event::Restored, Event::FocusGained},
       {"focus 0", "pause 1", "pause 0", "focus 1"},
       false},
      {"only the focus lost (a dialog over the game)", {Event::FocusLost}, {"focus 0"}, false},
      {"focus back before the foreground: the return waits for it",
       {Event::WillEnterBackground, Event::FocusGained},
       {"focus 0", "pause 1"},
       true},
      {"the background announced only after the fact",
       {Event::DidEnterBackground, Event::DidEnterForeground},
       {"focus 0", "pause 1", "pause 0", "focus 1"},
       false},
      {"a foreground that was never left changes nothing",
       {Event::WillEnterForeground, Event::DidEnterForeground, Event::FocusGained},
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The lifecycle state lives in the pump, and one case ends in the background, so each case
    // starts with a new pump that is in the foreground.
    EventPump fresh;
    journal->lines.clear();
    // The whole sequence is queued before one Pump, so going away and coming back within a single
    // pump must still give both sets of calls.
    for (Event e : c.events) Push(e);
    ASSERT_TRUE(fresh.Pump(engine, input, size));
    EXPECT_EQ(journal->lines, c.heard);
    EXPECT_EQ(fresh.lifecycle().inBackground(), c.background);
    // The audio system belongs to the engine that the cases share. A case that ends in the
    // background leaves it suspended, and the next new pump knows nothing of that, so it is lifted
    // by hand.
    audio.SetSuspended(false);
  }
}

TEST_F(EventPumpTest, LeavingCancelsTheTouchesWhoseEndsWillNeverCome) {
  PushFinger(Phase::Down, 5, 0.5f, 0.5f);
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 1);
  Push(Event::WillEnterBackground);
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 1);
  // A cancelled touch is still listed for one frame, so that game code can see the phase, and is
  // gone after the next step.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  engine.StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EventPumpTest, SoundStandsStillInTheBackgroundAndGoesOnAfter) {
  auto* speaker = GameObject::Create("Speaker");
  AudioSource& source = speaker->AddComponent<AudioSource>();
  source.clip = std::make_shared<AudioClip>();
  source.clip->name = "click";
  // The first 0.25f is a length in seconds, the second the value of each sample. At a rate of
  // 44100 this makes 11025 samples.
  source.clip->samples.assign(size_t(0.25f * source.clip->sampleRate), 0.25f);
  source.Play();
  engine.StepFrames(1);
  // Without this, the check after the return could pass for a sound that had never started.
  ASSERT_TRUE(source.isPlaying());
  Push(Event::WillEnterBackground);
  ASSERT_TRUE(pump.Pump(engine, input, size));
  // Frames that still run (a test, a desktop that keeps drawing) do not play the sound on.
  engine.Advance(source.clip->length() + 1);
  EXPECT_TRUE(source.isPlaying()) << "the click ended while the app was away";
  // The final foreground event is enough for the return; no WillEnterForeground has to come before
  // it.
  Push(Event::DidEnterForeground);
  ASSERT_TRUE(pump.Pump(engine, input, size));
  // The sound goes on from where it stood, so at most one clip length is left to play; the 0.1 s
  // is a margin.
  engine.Advance(source.clip->length() + 0.1f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(EventPumpTest, LowMemoryIsOneWarningAndNoPause) {
  testing_support::ScopedLogCapture log;
  Push(Event::LowMemory);
  ASSERT_TRUE(pump.Pump(engine, input, size));
  EXPECT_EQ(pump.lifecycle().lowMemoryCount(), 1);
  EXPECT_TRUE(log.Contains("short of memory"));
  EXPECT_TRUE(journal->lines.empty());
  EXPECT_FALSE(pump.lifecycle().inBackground());
}

TEST_F(EventPumpTest, FingersAreTouchesOfTheirOwnAndMadeUpMouseEventsAreLeftOut) {
  // Two fingers down, with the mouse events a system makes up from the first one.
  PushFinger(Phase::Down, 0, 0.25f, 0.75f);
  // The same spot as the first finger in window points: 135 of 540 is 0.25 and 720 of 960 is 0.75.
  PushMouse(Phase::Down, 135, 720, true);
  PushFinger(Phase::Down, 7, 0.5f, 0.5f);
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 2) << "a made-up mouse press would be a third touch";
  Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
  EXPECT_NE(first.fingerId, 0) << "touch 0 is the mouse's";
  EXPECT_NE(first.fingerId, second.fingerId);
  // 0.25 of 1080 is 270 across. The finger's 0.75 is measured from the top, so the height from the
  // bottom is 0.25 of 1920, which is 480.
  EXPECT_EQ(first.position, glm::vec2(270, 480)) << "pixels from the bottom-left corner";
  EXPECT_EQ(second.position, glm::vec2(540, 960));
  EXPECT_FALSE(Input::GetMouseButton(0));

  // The first finger slides off the right and the top of the window, then lifts out there.
  PushFinger(Phase::Move, 0, 1.4f, -0.2f);
  PushMouse(Phase::Move, 756, -192, true);
  PumpAndStep();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // Unclamped, the finger would be at 1512, 2304: 1.4 times 1080, and 1.2 times 1920 from the
  // bottom. It is held to the last pixel, which is one less than the size.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(1079, 1919)) << "held at the window's edge";
  PushFinger(Phase::Up, 0, 1.6f, -0.3f);
  PumpAndStep();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // No event came for this finger in the frame, so it is listed as unmoved; the lifted finger
  // keeps its index 0 during the frame in which it ends.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary) << "the other finger is still down";
}

TEST_F(EventPumpTest, TheMouseIsTouchZeroInScreenPixels) {
  PushMouse(Phase::Down, 100, 900, false);
  PumpAndStep();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // 100 points are 200 pixels; 900 points from the top are 1800 pixels, which leaves 120 of 1920
  // from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(200, 120)) << "window points doubled, y from the bottom";
  PushMouse(Phase::Up, 100, 900, false);
  PumpAndStep();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(EventPumpTest, QuitStopsAfterTheRestIsHandled) {
  Push(Event::Quit);
  PushFinger(Phase::Down, 3, 0.5f, 0.5f);
  // Quit was queued before the finger, so the false result must not cut the loop short: the touch
  // counted below comes from an event behind it.
  EXPECT_FALSE(pump.Pump(engine, input, size));
  engine.StepFrames(1);
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST(SafeInsets, TheSafeAreaKeepsClearOfTheCoveredEdgesAtAnyScreenSize) {
  struct Case {
    const char* what;
    // The four values are top, bottom, left and right. With 10, 20, 30, 40 on 1000 x 2000 the area
    // starts at 30, 20 and measures 1000 - 70 = 930 by 2000 - 30 = 1970.
    ScreenInsets insets;
    int width, height;
    Rect safe;
  };
  const std::vector<Case> cases = {
      {"no insets", {}, 1080, 1920, {0, 0, 1080, 1920}},
      {"a notch and a gesture bar", {88, 40, 0, 0}, 1080, 1920, {0, 40, 1080, 1792}},
      {"the same on a smaller window", {88, 40, 0, 0}, 540, 960, {0, 40, 540, 832}},
      {"all four sides", {10, 20, 30, 40}, 1000, 2000, {30, 20, 930, 1970}},
      {"insets larger than the screen leave nothing, never less", {600, 600, 0, 0}, 540, 960, {0, 600, 540, 0}},
      {"negative insets count as none", {-50, -5, -1, -1}, 540, 960, {0, 0, 540, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>();
    input.SetSafeInsets(c.insets);
    // The size is set after the insets, so the area must be worked out from both and not fixed
    // when the insets arrive.
    input.SetScreenSize(c.width, c.height);
    Rect s = Screen::safeArea();
    EXPECT_FLOAT_EQ(s.x, c.safe.x);
    EXPECT_FLOAT_EQ(s.y, c.safe.y);
    EXPECT_FLOAT_EQ(s.width, c.safe.width);
    EXPECT_FLOAT_EQ(s.height, c.safe.height);
  }
}

}  // namespace
