// SFX: the game's one sound player, kept across scene loads. One audio source carries the music,
// the single-play effects (played over whatever plays) and the two looping effects (which replace
// the music until StopAudio). Three player switches are kept as plain ints in the engine's store:
// "MusicEnable", "SoundEnable", "VibrateEnable" (1 on, 0 off, default 1).
#pragma once

#include <memory>
#include <string>

#include "core/SingletonBehaviourDontDestroy.h"
#include "platform/engine/Object.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Brinehold::Skyvolt {

class SFX : public Zelk::SingletonBehaviourDontDestroy<SFX> {
 public:
  using Clip = std::shared_ptr<platform::AudioClip>;

  platform::Handle<platform::AudioSource> audioSource;  // the one source; set in the scene

  Clip buttonClickAudio, unlockSound, buttonFailedAudio, currencyEarnedAudio, currencyCountingAudio, winAudio,
      loseAudio, pickingAudio, bulletImpactAudio, shootingAudio, starCountingAudio, leaderboardSpinAudio,
      droneShootingAudio, batteryImpactAudio, guardImpactAudio, pillarImpactAudio, gateUpAudio, gateDownAudio,
      upgradeAudio, downgradeAudio, obstacleImpactAudio;
  Clip bgMusic;  // the music loop the source carries

  // A clip left empty is taken from the synthesized clips of the same name ("winAudio", "bgMusic"...)
  // when the player is created in an engine with sound (an AudioSystem; without one the clips stay
  // empty and nothing plays); without a source set in the scene, it makes its own on its object.

  static constexpr const char* kMusicKey = "MusicEnable";
  static constexpr const char* kSoundKey = "SoundEnable";
  static constexpr const char* kVibrateKey = "VibrateEnable";

  // Switches, read from and written to the store at the moment of use.
  static bool MusicEnable();
  void SetMusicEnable(bool on);   // stores it; on: PlayBgMusic, off: PauseBgMusic
  static bool SoundEnable();
  static void SetSoundEnable(bool on);
  static bool VibrateEnable();
  static void SetVibrateEnable(bool on);

  // Creation starts the music (PlayBgMusic).
  void OnCreate() override;
  // With music on and a source: pauses the source when it plays, else starts it (resuming a paused
  // one; a source whose clip was cleared by StopAudio gets the music back).
  void PlayBgMusic();
  void PauseBgMusic();
  // For a newly loaded game scene: with music on, the music loop plays again if the last run's end
  // stopped it (StopAudio clears the source); music already playing goes on undisturbed.
  void RestoreMusic();
  // Nothing with sound off, no clip or no source. Once: over whatever plays, at `volume`.
  // Looping: becomes the source's clip and loops (replacing the music until StopAudio).
  void PlaySound(const Clip& clip, float volume, bool loop);
  // Stops the source, clears its clip and its looping (this stops the music too).
  void StopAudio();

  void PlaySoundButton();
  void PlayUnlockSound();
  void PlayButtonFailed();
  void PlayCoinEarned();
  void PlayCurrencyCounting();
  void PlayWinSound();
  void PlayLoseSound();
  void PlayPickingSound();
  void PlayBulletImpactSound();
  void PlayShootingSound();
  void PlayStarCountingSound();   // loops
  void PlayLeaderboardSound();    // loops
  void PlayDroneShootingSound();
  void PlayBatteryImpactSound();
  void PlayGuardImpactSound();
  void PlayPillarImpactSound();
  void PlayGateUpSound();
  void PlayGateDownSound();
  void PlayModelUpgradeSound();
  void PlayModelDowngradeSound();
  void PlayObstacleImpactSound();

  // With vibration on: heavy, the heavy-impact haptic; otherwise the device's plain vibration.
  // The game always passes false.
  void Vibrate(bool heavy);
  // With vibration on: the selection haptic.
  void VibrateSelection();
};

}  // namespace Brinehold::Skyvolt
