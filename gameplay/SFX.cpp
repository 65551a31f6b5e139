/*
 * Plays music and effects through a single audio source, behind switches that are read from the
 * store at each use. OnCreate fills the empty clips, finds or adds the source and starts the
 * music. Single effects leave the source's clip alone, while looping ones take its place, so the
 * clip in the source tells what it carries at the moment. StopAudio empties it, and PlayBgMusic or
 * RestoreMusic then puts the music loop back.
 */
#include "gameplay/SFX.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSynth.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Prefs.h"

namespace Brinehold::Skyvolt {

namespace {
// Only a stored 1 counts as on; another number reads as off, and a key that was not stored yet
// reads as on.
bool SwitchOn(const char* key) { return platform::Prefs::Store().GetInt(key, 1) == 1; }
void StoreSwitch(const char* key, bool on) { platform::Prefs::Store().SetInt(key, on ? 1 : 0); }
}  // namespace

bool SFX::MusicEnable() { return SwitchOn(kMusicKey); }
bool SFX::SoundEnable() { return SwitchOn(kSoundKey); }
bool SFX::VibrateEnable() { return SwitchOn(kVibrateKey); }
void SFX::SetSoundEnable(bool on) { StoreSwitch(kSoundKey, on); }
void SFX::SetVibrateEnable(bool on) { StoreSwitch(kVibrateKey, on); }

void SFX::SetMusicEnable(bool on) {
  // Stored first, because PlayBgMusic reads the switch back from the store and would return at
  // once on the old value.
  StoreSwitch(kMusicKey, on);
  if (on)
    PlayBgMusic();
  else
    PauseBgMusic();
}

void SFX::OnCreate() {
  // Pairs the address of a clip member with its synthesizer name, so that one loop can fill them
  // all. A clip added to the class needs a row here, or it stays empty unless something else sets
  // it, and PlaySound skips empty clips.
  struct Field {
    Clip* clip;
    const char* name;
  };
  const Field fields[] = {
      {&buttonClickAudio, "buttonClickAudio"},       {&unlockSound, "unlockSound"},
      {&buttonFailedAudio, "buttonFailedAudio"},     {&currencyEarnedAudio, "currencyEarnedAudio"},
      {&currencyCountingAudio, "currencyCountingAudio"}, {&winAudio, "winAudio"},
      {&loseAudio, "loseAudio"},                     {&pickingAudio, "pickingAudio"},
      {&bulletImpactAudio, "bulletImpactAudio"},     {&shootingAudio, "shootingAudio"},
      {&starCountingAudio, "starCountingAudio"},     {&leaderboardSpinAudio, "leaderboardSpinAudio"},
      {&droneShootingAudio, "droneShootingAudio"},   {&batteryImpactAudio, "batteryImpactAudio"},
      {&guardImpactAudio, "guardImpactAudio"},       {&pillarImpactAudio, "pillarImpactAudio"},
      {&gateUpAudio, "gateUpAudio"},                 {&gateDownAudio, "gateDownAudio"},
      {&upgradeAudio, "upgradeAudio"},               {&downgradeAudio, "downgradeAudio"},
      {&obstacleImpactAudio, "obstacleImpactAudio"}, {&bgMusic, "bgMusic"},
  };
  // The clips are made where they can be heard: an engine without sound (headless autoplay) would
  // keep ~3 MB of samples that nothing plays. Where there is sound, all are made now, once.
  const bool heard = platform::Engine::Current().GetSystem<platform::AudioSystem>() != nullptr;
  for (const Field& f : fields)
    if (!*f.clip && heard) *f.clip = platform::SoundSynth::Get(f.name);
  // Must follow the loop above, since it copies bgMusic into the source. A source already set in
  // the scene skips this block and keeps its own clip and looping.
  if (!audioSource) {
    audioSource = gameObject().GetComponent<platform::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<platform::AudioSource>();
    audioSource->clip = bgMusic;
    audioSource->loop = true;
  }
  PlayBgMusic();
}

void SFX::PlayBgMusic() {
  if (!MusicEnable() || !audioSource) return;
  platform::AudioSource& source = *audioSource;
  if (source.isPlaying()) {
    source.Pause();
    return;
  }
  // A paused source goes on with the clip it holds, whichever that is; one without a clip falls
  // through and gets the music loop.
  if (source.isPaused() && source.clip) {
    source.UnPause();
    return;
  }
  // StopAudio at the end of a run clears the clip; switching the music on must bring it back.
  if (!source.clip) {
    source.clip = bgMusic;
    source.loop = true;
  }
  source.Play();
}

void SFX::RestoreMusic() {
  if (!MusicEnable() || !audioSource) return;
  platform::AudioSource& source = *audioSource;
  // Unlike PlayBgMusic, this leaves a playing source alone, so repeated calls do no harm, and it
  // does not resume a paused one. A clip that is set but neither playing nor paused is replaced by
  // the music.
  if (source.clip && (source.isPlaying() || source.isPaused())) return;
  source.clip = bgMusic;
  source.loop = true;
  source.Play();
}

// Pauses the source whatever clip it holds, so a looping effect is halted as well.
void SFX::PauseBgMusic() {
  if (audioSource) audioSource->Pause();
}

void SFX::PlaySound(const Clip& clip, float volume, bool loop) {
  if (!SoundEnable() || !clip || !audioSource) return;
  // The volume applies only to single plays; a looping effect plays at the volume the source
  // already has.
  if (!loop) {
    audioSource->PlayOneShot(clip, volume);
    return;
  }
  audioSource->clip = clip;
  audioSource->loop = true;
  audioSource->Play();
}

void SFX::StopAudio() {
  if (!audioSource) return;
  audioSource->Stop();
  // The empty clip is the sign by which PlayBgMusic and RestoreMusic know that the music must be
  // set again.
  audioSource->clip = nullptr;
  audioSource->loop = false;
}

void SFX::PlaySoundButton() { PlaySound(buttonClickAudio, 1, false); }
void SFX::PlayUnlockSound() { PlaySound(unlockSound, 1, false); }
void SFX::PlayButtonFailed() { PlaySound(buttonFailedAudio, 1, false); }
void SFX::PlayCoinEarned() { PlaySound(currencyEarnedAudio, 1, false); }
void SFX::PlayCurrencyCounting() { PlaySound(currencyCountingAudio, 1, false); }
void SFX::PlayWinSound() { PlaySound(winAudio, 1, false); }
void SFX::PlayLoseSound() { PlaySound(loseAudio, 1, false); }
void SFX::PlayPickingSound() { PlaySound(pickingAudio, 1, false); }
void SFX::PlayBulletImpactSound() { PlaySound(bulletImpactAudio, 1, false); }
void SFX::PlayShootingSound() { PlaySound(shootingAudio, 1, false); }
// This effect and the next one loop, so they push the music out of the source; StopAudio ends
// them, and RestoreMusic can then bring the music back.
void SFX::PlayStarCountingSound() { PlaySound(starCountingAudio, 1, true); }
void SFX::PlayLeaderboardSound() { PlaySound(leaderboardSpinAudio, 1, true); }
void SFX::PlayDroneShootingSound() { PlaySound(droneShootingAudio, 1, false); }
void SFX::PlayBatteryImpactSound() { PlaySound(batteryImpactAudio, 1, false); }
void SFX::PlayGuardImpactSound() { PlaySound(guardImpactAudio, 1, false); }
void SFX::PlayPillarImpactSound() { PlaySound(pillarImpactAudio, 1, false); }
void SFX::PlayGateUpSound() { PlaySound(gateUpAudio, 1, false); }
void SFX::PlayGateDownSound() { PlaySound(gateDownAudio, 1, false); }
void SFX::PlayModelUpgradeSound() { PlaySound(upgradeAudio, 1, false); }
void SFX::PlayModelDowngradeSound() { PlaySound(downgradeAudio, 1, false); }
void SFX::PlayObstacleImpactSound() { PlaySound(obstacleImpactAudio, 1, false); }

void SFX::Vibrate(bool heavy) {
  if (!VibrateEnable()) return;
  // The desktop build has no heavy-impact haptic of its own: both kinds go to the device motor.
  platform::Device::Vibrate(heavy ? 60 : 40);
}

// Uses the same switch as Vibrate but a smaller value, 10 against its 40 and 60.
void SFX::VibrateSelection() {
  if (!VibrateEnable()) return;
  platform::Device::Vibrate(10);
}

}  // namespace Brinehold::Skyvolt
