/*
 * Checks sound from the source component down to the mixed samples. Sources hand their requests to
 * the audio system, whose mixer holds the playing voices; a recording backend logs the requests,
 * so most checks need no sound device. Stepping the engine moves the voices on in game time, while
 * the SDL case steps no frames and lets the device thread drain the mixer. The mixer and the
 * synthesizer are also tested directly, without an engine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundSynth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using namespace platform;

namespace {

// Members are initialized in declaration order, and that order matters: the engine must exist
// before the system is added and before GameObject::Create, which is given no engine. The last
// member dereferences nullBackend(), so this setup holds only where the recording backend is in
// use.
struct AudioWorld {
  Engine engine;
  AudioSystem& audio = engine.AddSystem<AudioSystem>();
  AudioSource& source = GameObject::Create("SFX")->AddComponent<AudioSource>();
  NullAudioBackend& record = *audio.nullBackend();
};

// Each sample is 0.25, so a mixed value can be worked out by hand from the volumes. The sample
// count is seconds times the clip's own rate, cut to a whole number.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->samples.assign(size_t(seconds * c->sampleRate), 0.25f);
  return c;
}

TEST(NullAudioBackend, RecordsWhatPlayedWithVolumeAndLoop) {
  AudioWorld w;
  w.source.clip = Clip("bgMusic", 4);
  w.source.loop = true;
  w.source.volume = 0.8f;
  w.source.Play();
  w.source.PlayOneShot(Clip("winAudio", 1), 0.5f);
  w.source.Pause();
  w.source.Stop();
  const auto& log = w.record.log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].request, AudioBackend::Request::Play);
  EXPECT_EQ(log[0].clip, "bgMusic");
  EXPECT_FLOAT_EQ(log[0].volume, 0.8f);
  EXPECT_TRUE(log[0].loop);
  EXPECT_EQ(log[1].request, AudioBackend::Request::PlayOneShot);
  EXPECT_EQ(log[1].clip, "winAudio");
  // The source's volume scales the one-shot's own: 0.8 * 0.5 = 0.4. The source's loop flag does
  // not carry over to it.
  EXPECT_FLOAT_EQ(log[1].volume, 0.4f);
  EXPECT_FALSE(log[1].loop);
  EXPECT_EQ(log[2].request, AudioBackend::Request::Pause);
  EXPECT_EQ(log[3].request, AudioBackend::Request::Stop);
  // Only the two play requests show up here; the pause and the stop add no clip name.
  EXPECT_EQ(w.record.playedClips(), (std::vector<std::string>{"bgMusic", "winAudio"}));
}

TEST(AudioSource, AOneShotEndsAfterItsLengthWhileALoopGoesOn) {
  AudioWorld w;
  w.source.clip = Clip("bgMusic", 0.5f);
  w.source.loop = true;
  w.source.Play();
  w.source.PlayOneShot(Clip("gateUpAudio", 0.25f));
  ASSERT_EQ(w.audio.mixer().Voices().size(), 2u);
  w.engine.StepFrames(12);   // 0.2 s: just short of the one-shot's end
  EXPECT_EQ(w.audio.mixer().Voices().size(), 2u);
  w.engine.StepFrames(4);    // 0.267 s: past it
  auto voices = w.audio.mixer().Voices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].clip, "bgMusic");
  w.engine.StepFrames(60);   // the loop wraps around
  EXPECT_TRUE(w.source.isPlaying());
  // 76 frames are about 1.267 s, two rounds of the 0.5 s clip and 0.267 s more, so time() is the
  // place within the clip and not the total played.
  EXPECT_LT(w.source.time(), 0.5f);
}

TEST(AudioSource, PauseHoldsAndStopEndsEverythingItPlays) {
  AudioWorld w;
  w.source.clip = Clip("bgMusic", 2);
  w.source.Play();
  w.source.PlayOneShot(Clip("bulletImpactAudio", 1));
  w.engine.StepFrames(30);
  w.source.Pause();
  EXPECT_FALSE(w.source.isPlaying());
  float held = w.source.time();
  w.engine.StepFrames(30);
  EXPECT_FLOAT_EQ(w.source.time(), held);
  w.source.UnPause();
  EXPECT_TRUE(w.source.isPlaying());
  w.engine.StepFrames(6);
  EXPECT_GT(w.source.time(), held);
  w.source.Stop();
  EXPECT_FALSE(w.source.isPlaying());
  EXPECT_TRUE(w.audio.mixer().Voices().empty());
  // Disabling a source silences it.
  w.source.Play();
  // Play() comes first so that a voice exists for the deactivation to remove; after Stop() alone
  // the list would be empty anyway.
  w.source.gameObject().SetActive(false);
  EXPECT_TRUE(w.audio.mixer().Voices().empty());
}

TEST(AudioSource, WithoutAnAudioSystemItIsSilentAndSafe) {
  Engine engine;
  auto& source = GameObject::Create("SFX")->AddComponent<AudioSource>();
  source.clip = Clip("bgMusic", 1);
  source.Play();
  // A null clip must be accepted too, with no system there to receive it.
  source.PlayOneShot(nullptr);
  source.Pause();
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioMixer, MixesVoicesAtTheirVolumeAndClipsTheSum) {
  AudioMixer mixer;
  mixer.Play(Clip("a", 0.01f), 1.0f, false, 1);
  mixer.Play(Clip("b", 0.01f), 2.0f, false, 2);
  // 64 frames of two interleaved channels: out[0] and out[1] are the left and right samples of the
  // first frame.
  std::vector<float> out(2 * 64);
  mixer.Mix(out.data(), 64, 2);
  EXPECT_FLOAT_EQ(out[0], 0.75f);   // 0.25 + 0.5 on both channels
  EXPECT_FLOAT_EQ(out[1], 0.75f);
  mixer.Play(Clip("c", 0.01f), 4.0f, false, 3);
  mixer.Mix(out.data(), 64, 2);
  // The new voice alone gives 4 * 0.25 = 1.0; with the other two still sounding the sum is 1.75,
  // held at 1.0.
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  // Past the clips' end everything is silent and the voices are gone.
  std::vector<float> longer(2 * 1024);
  mixer.Mix(longer.data(), 1024, 2);
  EXPECT_TRUE(mixer.Voices().empty());
  EXPECT_FLOAT_EQ(longer.back(), 0.0f);
}

// SDL's dummy driver pulls samples on its own thread like a real device does.
TEST(SdlAudioBackend, TheDevicePullsTheMixerOnItsOwnThread) {
  // A driver already chosen in the environment is kept. This has to come before the system is
  // added, because that is when the device is opened.
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine engine;
  AudioSystem& audio = engine.AddSystem<AudioSystem>(true);
  ASSERT_STREQ(audio.backend().name(), "sdl") << "no audio device opened (see the error line above)";
  EXPECT_EQ(audio.nullBackend(), nullptr);
  auto& source = GameObject::Create("SFX")->AddComponent<AudioSource>();
  source.PlayOneShot(Clip("buttonClickAudio", 0.05f));
  ASSERT_EQ(audio.mixer().Voices().size(), 1u);
  // No frames are stepped: only the device can finish the clip.
  for (int i = 0; i < 500 && !audio.mixer().Voices().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait lasts at most about 500 * 10 ms = 5 s and ends as soon as the voice is gone, so a
  // stalled device fails the test instead of hanging it.
  EXPECT_TRUE(audio.mixer().Voices().empty());
}

TEST(SoundSynth, MakesEverySoundTheGameNamesAndAMusicLoop) {
  const char* names[] = {"buttonClickAudio", "unlockSound", "buttonFailedAudio", "currencyEarnedAudio",
                         "currencyCountingAudio", "winAudio", "loseAudio", "pickingAudio", "bulletImpactAudio",
                         "shootingAudio", "starCountingAudio", "leaderboardSpinAudio", "droneShootingAudio",
                         "batteryImpactAudio", "guardImpactAudio", "pillarImpactAudio", "gateUpAudio",
                         "gateDownAudio", "upgradeAudio", "downgradeAudio", "obstacleImpactAudio", "bgMusic"};
  for (const char* name : names) {
    auto clip = SoundSynth::Get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name, name);
    // The peak is taken over absolute values, so a negative swing counts as much as a positive
    // one.
    float peak = 0;
    for (float s : clip->samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.05f) << name << " is silent";
    EXPECT_LE(peak, 1.0f) << name;
  }
  auto music = SoundSynth::Get("bgMusic");
  EXPECT_GE(music->length(), 4.0f);
  // It loops without a click: the last and first samples are both near silence.
  EXPECT_LT(std::abs(music->samples.back()), 0.02f);
  EXPECT_LT(std::abs(music->samples.front()), 0.02f);
  EXPECT_EQ(SoundSynth::Get("noSuchSound"), nullptr);
}

}  // namespace
