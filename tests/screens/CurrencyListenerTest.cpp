// The cash counter: it counts up over one second of frame time, plays the counting sound once, jumps
// on a fall, and a second rise starts from the value shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "gameplay/SFX.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "screens/CurrencyListener.h"

namespace {

using Brinehold::Skyvolt::CurrencyListener;
using Zelk::UserData;

// Changes the stored cash through UserData and reads what the counter's label shows after a set
// number of frames. Text, audio and tweens run in the test's engine, and the null audio backend
// records the clips played. A test sets the opening balance before it makes the counter, so that
// balance is what the first frame shows.
class CurrencyListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    audio = &engine.AddSystem<platform::AudioSystem>(false);
    engine.AddSystem<platform::TweenSystem>();
  }
  void TearDown() override {
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  // The label is assigned before the first frame, so the counter already has its text when it
  // starts.
  CurrencyListener& MakeCounter() {
    auto* o = platform::GameObject::Create("Cash");
    auto& label = o->AddComponent<platform::Text>();
    auto& counter = o->AddComponent<CurrencyListener>();
    counter.currencyText = &label;
    text = &label;
    engine.StepFrames(1);  // its first run
    return counter;
  }
  long Shown() const { return std::stol(text->text); }
  // Counts plays by clip name, so other sounds would not disturb the result.
  int CountingSounds() const {
    auto clips = audio->nullBackend()->playedClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), "currencyCountingAudio"));
  }

  platform::Engine engine;
  platform::AudioSystem* audio = nullptr;
  platform::Text* text = nullptr;
};

TEST_F(CurrencyListenerTest, ARiseCountsForOneSecondWithOneSoundAndEndsExactly) {
  UserData::SetCash(120, false);
  CurrencyListener& counter = MakeCounter();
  EXPECT_EQ(text->text, "120");
  UserData::SetCash(620, true);
  engine.StepFrames(30);  // half a second
  // Half of the rise from 120 to 620 is 370; the bounds leave room for a frame more or less.
  EXPECT_GT(Shown(), 300);
  EXPECT_LT(Shown(), 450);
  EXPECT_EQ(counter.currencyCache, static_cast<uint64_t>(Shown()));
  engine.StepFrames(27);  // just short of the second
  EXPECT_LT(Shown(), 620);
  // Makes 61 frames in all, one past the second, so rounding of the frame time cannot leave the
  // count short.
  engine.StepFrames(4);
  EXPECT_EQ(text->text, "620");
  EXPECT_EQ(counter.currencyCache, 620u);
  EXPECT_EQ(CountingSounds(), 1);
}

TEST_F(CurrencyListenerTest, AFallShowsAtOnceAndARiseWithoutCountingIsSilent) {
  UserData::SetCash(500, false);
  MakeCounter();
  UserData::SetCash(200, true);
  // Read without stepping a frame: a fall is not animated, even with the flag set to true.
  EXPECT_EQ(text->text, "200");
  UserData::SetCash(300, false);
  // Longer than a whole count, so a late sound would also be caught.
  engine.StepFrames(70);
  EXPECT_EQ(text->text, "300");
  EXPECT_EQ(CountingSounds(), 0);
}

TEST_F(CurrencyListenerTest, ASecondRiseStartsFromTheValueShown) {
  UserData::SetCash(0, false);
  MakeCounter();
  UserData::SetCash(600, true);
  engine.StepFrames(30);
  long midway = Shown();
  ASSERT_GT(midway, 0);
  ASSERT_LT(midway, 600);
  UserData::SetCash(1200, true);
  // The new count starts where the old one stood, not at 0 nor at 600.
  engine.StepFrames(1);
  EXPECT_GE(Shown(), midway);
  // From about 300 to 1200 is some 15 per frame. A restart at 0 would show less than midway, and
  // one at 600 would exceed the margin of 40.
  EXPECT_LT(Shown(), midway + 40);
  engine.StepFrames(61);
  EXPECT_EQ(text->text, "1200");
  // One sound for each rise, including the one that interrupted a count.
  EXPECT_EQ(CountingSounds(), 2);
}

TEST_F(CurrencyListenerTest, HiddenDuringACountItShowsTheBalanceWhenBack) {
  UserData::SetCash(0, false);
  CurrencyListener& counter = MakeCounter();
  UserData::SetCash(1000, true);
  engine.StepFrames(10);
  // Ten frames in, the count has covered only about a sixth of its way, so the label holds neither
  // balance.
  counter.gameObject().SetActive(false);
  UserData::SetCash(2000, true);  // not heard while hidden
  counter.gameObject().SetActive(true);
  engine.StepFrames(70);
  EXPECT_EQ(text->text, "2000");
}

}  // namespace
