/*
 * Runs the sound player against an audio backend that logs requests and against preferences held
 * in memory. The first SFX::Instance() call creates the player, and creation makes the clips and
 * starts the music, so a test that needs the music off writes the switch to the store before that
 * call. Short effects go out as one-shots, while the music and the looping effects share one audio
 * source and replace each other's clip. The last two tests build their own engine, to compare a
 * player created without an audio system with one created with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gameplay/SFX.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundSynth.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"

namespace {

using Brinehold::Skyvolt::SFX;
using Request = platform::AudioBackend::Request;

class SFXTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto memory = std::make_unique<platform::MemoryStore>();
    // The raw pointer is taken before ownership moves to Prefs, so tests can set switches and read
    // back stored values without going through SFX.
    store = memory.get();
    platform::Prefs::Install(std::move(memory));
    // The audio system has to be there before a test first calls sfx(), because a player created
    // without one gets no clips.
    audio = &engine.AddSystem<platform::AudioSystem>(false);
  }
  // Runs before the fixture's members are destroyed, so the engine still exists when the
  // preferences are removed.
  void TearDown() override { platform::Prefs::Install(nullptr); }
  platform::NullAudioBackend& record() { return *audio->nullBackend(); }
  SFX& sfx() { return *SFX::Instance(); }

  platform::Engine engine;
  platform::AudioSystem* audio = nullptr;
  platform::MemoryStore* store = nullptr;
};

TEST_F(SFXTest, TheMusicStartsWhenThePlayerIsCreated) {
  // The call is made for its side effect: creating the player must request the music without any
  // PlayBgMusic call.
  sfx();
  ASSERT_FALSE(record().log().empty());
  EXPECT_EQ(record().log().front().request, Request::Play);
  EXPECT_EQ(record().log().front().clip, "bgMusic");
  EXPECT_TRUE(record().log().front().loop);
  EXPECT_TRUE(sfx().audioSource->isPlaying());
}

TEST_F(SFXTest, EveryNamedOperationPlaysItsOwnClip) {
  const struct {
    void (SFX::*play)();
    const char* clip;
    bool loop;
  } cases[] = {
      {&SFX::PlaySoundButton, "buttonClickAudio", false},
      {&SFX::PlayUnlockSound, "unlockSound", false},
      {&SFX::PlayButtonFailed, "buttonFailedAudio", false},
      {&SFX::PlayCoinEarned, "currencyEarnedAudio", false},
      {&SFX::PlayCurrencyCounting, "currencyCountingAudio", false},
      {&SFX::PlayWinSound, "winAudio", false},
      {&SFX::PlayLoseSound, "loseAudio", false},
      {&SFX::PlayPickingSound, "pickingAudio", false},
      {&SFX::PlayBulletImpactSound, "bulletImpactAudio", false},
      {&SFX::PlayShootingSound, "shootingAudio", false},
      {&SFX::PlayDroneShootingSound, "droneShootingAudio", false},
      {&SFX::PlayBatteryImpactSound, "batteryImpactAudio", false},
      {&SFX::PlayGuardImpactSound, "guardImpactAudio", false},
      {&SFX::PlayPillarImpactSound, "pillarImpactAudio", false},
      {&SFX::PlayGateUpSound, "gateUpAudio", false},
      {&SFX::PlayGateDownSound, "gateDownAudio", false},
      {&SFX::PlayModelUpgradeSound, "upgradeAudio", false},
      {&SFX::PlayModelDowngradeSound, "downgradeAudio", false},
      {&SFX::PlayObstacleImpactSound, "obstacleImpactAudio", false},
      {&SFX::PlayStarCountingSound, "starCountingAudio", true},
      {&SFX::PlayLeaderboardSound, "leaderboardSpinAudio", true},
  };
  // Creating the player before the loop lets the first Clear drop the music request, so each log
  // holds just the operation under test.
  SFX& player = sfx();
  for (const auto& c : cases) {
    record().Clear();
    (player.*c.play)();
    ASSERT_EQ(record().log().size(), 1u) << c.clip;
    const auto& e = record().log().front();
    EXPECT_EQ(e.clip, c.clip);
    // A one-shot leaves the source's clip alone, whereas a looping effect needs Play and takes the
    // source over.
    EXPECT_EQ(e.request, c.loop ? Request::Play : Request::PlayOneShot) << c.clip;
    EXPECT_EQ(e.loop, c.loop) << c.clip;
    EXPECT_FLOAT_EQ(e.volume, 1) << c.clip;
  }
  // The leaderboard loop is the last row of the table, so its clip is the one left on the source;
  // adding another looping row after it would change this result.
  EXPECT_EQ(player.audioSource->clip->name, "leaderboardSpinAudio") << "a looping effect replaces the music";
}

TEST_F(SFXTest, SwitchesAreStoredAsOneOrZeroAndDefaultToOn) {
  // Nothing has been written yet, so these reads show the defaults for missing keys.
  EXPECT_TRUE(SFX::MusicEnable());
  EXPECT_TRUE(SFX::SoundEnable());
  EXPECT_TRUE(SFX::VibrateEnable());
  SFX::SetSoundEnable(false);
  SFX::SetVibrateEnable(false);
  // This setter is called on the player, unlike the other two, because it also pauses or resumes
  // the audio source.
  sfx().SetMusicEnable(false);
  // The fallback of -1 differs from both stored values, so a key that was never written fails the
  // check instead of passing as off.
  EXPECT_EQ(store->GetInt("SoundEnable", -1), 0);
  EXPECT_EQ(store->GetInt("VibrateEnable", -1), 0);
  EXPECT_EQ(store->GetInt("MusicEnable", -1), 0);
  SFX::SetSoundEnable(true);
  EXPECT_EQ(store->GetInt("SoundEnable", -1), 1);
  store->SetInt("VibrateEnable", 7);  // only 1 means on
  EXPECT_FALSE(SFX::VibrateEnable());
}

TEST_F(SFXTest, WithSoundOffOnlyTheMusicPlays) {
  store->SetInt("SoundEnable", 0);
  SFX& player = sfx();
  player.PlayWinSound();
  player.PlayStarCountingSound();
  // The one bgMusic entry comes from creating the player; neither the one-shot nor the looping
  // effect may add to it.
  EXPECT_EQ(record().playedClips(), std::vector<std::string>{"bgMusic"});
}

TEST_F(SFXTest, WithMusicOffTheMusicStaysPausedUntilSwitchedOn) {
  // Set before the player exists, as creation would otherwise start the music and put bgMusic in
  // the log.
  store->SetInt("MusicEnable", 0);
  SFX& player = sfx();
  player.PlayBgMusic();
  EXPECT_TRUE(record().playedClips().empty());
  EXPECT_FALSE(player.audioSource->isPlaying());
  player.PlayGateUpSound();  // effects still play
  EXPECT_EQ(record().playedClips(), std::vector<std::string>{"gateUpAudio"});

  player.SetMusicEnable(true);
  EXPECT_TRUE(player.audioSource->isPlaying());
  player.SetMusicEnable(false);
  EXPECT_FALSE(player.audioSource->isPlaying());
  // Switching the music off pauses the source, whereas StopAudio takes its clip away.
  EXPECT_TRUE(player.audioSource->isPaused());
}

TEST_F(SFXTest, AfterAWonRunTheMusicIsStoppedAndOnlyTheWinSoundPlays) {
  SFX& player = sfx();
  record().Clear();
  player.StopAudio();
  player.PlayWinSound();
  ASSERT_EQ(record().log().size(), 2u);
  EXPECT_EQ(record().log()[0].request, Request::Stop);
  EXPECT_EQ(record().log()[1].clip, "winAudio");
  EXPECT_FALSE(player.audioSource->isPlaying()) << "no music under the win sound";
  EXPECT_EQ(player.audioSource->clip, nullptr);
  // Switching the music back on later brings the loop back.
  player.PlayBgMusic();
  EXPECT_TRUE(player.audioSource->isPlaying());
  EXPECT_EQ(player.audioSource->clip->name, "bgMusic");
}

TEST_F(SFXTest, TheNextRunGetsItsMusicBackWithoutDisturbingMusicThatPlays) {
  SFX& player = sfx();
  // With the request from creation cleared, an empty log proves that RestoreMusic sent nothing at
  // all, not even a restart of the same clip.
  record().Clear();
  player.RestoreMusic();
  EXPECT_TRUE(record().log().empty()) << "the music plays already: left alone";
  player.StopAudio();  // the end of a run
  player.RestoreMusic();
  EXPECT_TRUE(player.audioSource->isPlaying());
  EXPECT_EQ(player.audioSource->clip->name, "bgMusic");
  EXPECT_TRUE(player.audioSource->loop);
  player.StopAudio();
  // Written straight to the store while the source is already stopped, so RestoreMusic has to look
  // the switch up itself.
  store->SetInt("MusicEnable", 0);
  player.RestoreMusic();
  EXPECT_FALSE(player.audioSource->isPlaying()) << "music switched off stays off";
}

TEST_F(SFXTest, VibrationsFollowTheirSwitch) {
  SFX& player = sfx();
  // The counter belongs to the device, not to the player, and may already hold vibrations from
  // earlier tests, so only differences are compared.
  const int before = platform::Device::vibrationCount();
  player.Vibrate(false);
  player.VibrateSelection();
  EXPECT_EQ(platform::Device::vibrationCount() - before, 2);
  SFX::SetVibrateEnable(false);
  player.Vibrate(false);
  player.Vibrate(true);
  player.VibrateSelection();
  EXPECT_EQ(platform::Device::vibrationCount() - before, 2);
}

}  // namespace

namespace {

TEST(SFXWithoutSound, AnEngineWithNoAudioSystemGetsNoClipsAndPlaysNothing) {
  // Headless autoplay has no audio system: the player must not keep the synthesized clips (about
  // 3 MB of samples nothing would hear), and every operation must still be harmless.
  platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
  {
    // The inner block destroys the engine while the preferences are still installed.
    platform::Engine engine;
    SFX& sfx = *SFX::Instance();
    for (const SFX::Clip* clip : {&sfx.buttonClickAudio, &sfx.winAudio, &sfx.obstacleImpactAudio, &sfx.bgMusic})
      EXPECT_EQ(*clip, nullptr);
    // The audio source exists even without an audio system, so the operations below still have an
    // object to act on.
    ASSERT_TRUE(sfx.audioSource);
    EXPECT_EQ(sfx.audioSource->clip, nullptr);
    sfx.PlaySoundButton();
    sfx.PlayWinSound();
    sfx.SetMusicEnable(true);
    sfx.StopAudio();
    engine.StepFrames(2);
  }
  platform::Prefs::Install(nullptr);
}

TEST(SFXWithSound, EveryClipIsMadeWhenThePlayerIsCreatedAndSharedWithTheSynthesizer) {
  platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
  {
    platform::Engine engine;
    engine.AddSystem<platform::AudioSystem>(false);
    SFX& sfx = *SFX::Instance();
    // Only the first entry names std::pair: the list's element type is deduced from it, and the
    // plain braces of the others convert to that type.
    for (const auto& [clip, name] : {std::pair{&sfx.buttonClickAudio, "buttonClickAudio"},
                                     {&sfx.downgradeAudio, "downgradeAudio"}, {&sfx.bgMusic, "bgMusic"}}) {
      ASSERT_NE(*clip, nullptr) << name;
      // Compares the pointers, not the samples, so an identical second copy would fail.
      EXPECT_EQ(*clip, platform::SoundSynth::Get(name)) << name << ": made once, not a second copy";
    }
  }
  platform::Prefs::Install(nullptr);
}

}  // namespace
