/*
 * Exercises a button's feedback: swelling while pressed, settling on release, clicking on a tap,
 * and pulsing for attention until pressed. Each test builds a button through MakeButton, calls the
 * pointer handlers directly and advances the engine to let the tweens run. Scale reads the result
 * on one axis, and Clicks counts the clip names recorded by the null audio backend.
 */
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/ButtonEffect.h"
#include "gameplay/SFX.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"

namespace {

using Brinehold::Skyvolt::ButtonEffect;

class ButtonEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    engine.AddSystem<platform::TweenSystem>();
    audio = &engine.AddSystem<platform::AudioSystem>(false);
  }
  void TearDown() override { platform::Prefs::Install(nullptr); }

  ButtonEffect& MakeButton(bool attention = false) {
    auto* o = platform::GameObject::Create("Play");
    button = &o->AddComponent<platform::Button>();
    auto& effect = o->AddComponent<ButtonEffect>();
    effect.isAttention = attention;
    // The first frame runs before the log is cleared, so Clicks counts from zero however the
    // button starts up.
    engine.StepFrames(1);
    audio->nullBackend()->Clear();
    return effect;
  }
  float Scale(const ButtonEffect& e) const { return e.transform().localScale().x; }
  int Clicks() const {
    int n = 0;
    for (const auto& clip : audio->nullBackend()->playedClips()) n += clip == "buttonClickAudio";
    return n;
  }

  platform::Engine engine;
  platform::AudioSystem* audio = nullptr;
  platform::Button* button = nullptr;
  platform::PointerEventData tap;
};

TEST_F(ButtonEffectTest, APressSwellsAReleaseSettlesAndATapClicks) {
  ButtonEffect& e = MakeButton();
  e.OnPointerDown(tap);
  engine.Advance(0.15f);
  EXPECT_GT(Scale(e), 1.02f);
  EXPECT_LT(Scale(e), 1.1f) << "still swelling just short of 0.2 s";
  engine.Advance(0.1f);
  EXPECT_NEAR(Scale(e), 1.1f, 1e-4f);
  e.OnPointerUp(tap);
  e.OnPointerClick(tap);
  engine.Advance(0.15f);
  EXPECT_NEAR(Scale(e), 1.0f, 1e-4f);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonEffectTest, ADisabledButtonNeitherScalesNorClicks) {
  ButtonEffect& e = MakeButton();
  button->interactable = false;
  e.OnPointerDown(tap);
  engine.Advance(0.3f);
  e.OnPointerClick(tap);
  EXPECT_FLOAT_EQ(Scale(e), 1.0f);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonEffectTest, SilentAndStillButtonsKeepTheirFeelOff) {
  ButtonEffect& e = MakeButton();
  e.playSound = false;
  e.scaleEffect = false;
  e.OnPointerDown(tap);
  engine.Advance(0.3f);
  e.OnPointerClick(tap);
  EXPECT_FLOAT_EQ(Scale(e), 1.0f);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(ButtonEffectTest, AnAttentionButtonPulsesUntilItsFirstPress) {
  ButtonEffect& e = MakeButton(true);
  // One pulse lasts 1 s: down to 0.9 in the first half and back to 1.0 in the second, so 1.5 s is
  // at the low point again.
  engine.Advance(0.5f);
  EXPECT_NEAR(Scale(e), 0.9f, 0.01f);
  engine.Advance(0.5f);
  EXPECT_NEAR(Scale(e), 1.0f, 0.01f);
  engine.Advance(0.5f);
  EXPECT_NEAR(Scale(e), 0.9f, 0.01f) << "the pulse repeats";
  e.OnPointerDown(tap);
  e.OnPointerUp(tap);
  engine.Advance(0.2f);
  // Once the release has settled, four samples 0.25 s apart span a whole 1 s pulse, so one still
  // running could not hide at its full-size moment.
  for (int i = 0; i < 4; ++i) {
    engine.Advance(0.25f);
    EXPECT_NEAR(Scale(e), 1.0f, 1e-4f) << "no pulse after the press";
  }
}

}  // namespace
