/*
 * Turns a source's calls into mixer voices and back-end records, looking the audio system up on
 * every call. voice_ names the main clip's voice only; one-shots are reachable just through the
 * owner id, which is why Pause, UnPause and Stop work by owner.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace platform {

AudioSystem* AudioSource::System() const {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioSystem>() : nullptr;
}

// Takes an id on first need; 0 means none yet, and it stays 0 while there is no audio system.
int AudioSource::Id() {
  if (!id_)
    if (AudioSystem* s = System()) id_ = s->NewSourceId();
  return id_;
}

void AudioSource::Play() {
  AudioSystem* s = System();
  if (!s) return;
  // Ends the previous main voice only, so one-shots still sounding go on.
  if (voice_) s->mixer().Stop(voice_);
  voice_ = 0;
  paused_ = false;
  // Play cancels a pause for the whole source, so one-shots held by Pause resume as well.
  s->mixer().SetPausedOwner(Id(), false);
  s->backend().Record(AudioBackend::Request::Play, clip ? clip->name : "", volume, loop);
  // A muted source still gets a voice, at volume 0, so isPlaying and time behave as if it were
  // heard.
  if (clip) voice_ = s->mixer().Play(clip, mute ? 0 : volume, loop, Id());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  AudioSystem* s = System();
  if (!s || !oneShot) return;
  s->backend().Record(AudioBackend::Request::PlayOneShot, oneShot->name, volume * volumeScale, false);
  s->mixer().Play(oneShot, mute ? 0 : volume * volumeScale, false, Id());
}

void AudioSource::Pause() {
  AudioSystem* s = System();
  if (!s) return;
  paused_ = true;
  s->backend().Record(AudioBackend::Request::Pause, clip ? clip->name : "", volume, loop);
  s->mixer().SetPausedOwner(Id(), true);
}

void AudioSource::UnPause() {
  AudioSystem* s = System();
  if (!s) return;
  paused_ = false;
  s->backend().Record(AudioBackend::Request::UnPause, clip ? clip->name : "", volume, loop);
  s->mixer().SetPausedOwner(Id(), false);
}

void AudioSource::Stop() {
  AudioSystem* s = System();
  paused_ = false;
  voice_ = 0;
  if (!s) return;
  s->backend().Record(AudioBackend::Request::Stop, clip ? clip->name : "", volume, loop);
  s->mixer().StopOwner(Id());
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (AudioSystem* s = System(); s && voice_) s->mixer().SetVolume(voice_, mute ? 0 : v);
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = System();
  // voice_ keeps its id after the clip ends by itself, so the mixer has to be asked.
  return s && voice_ && !paused_ && s->mixer().IsActive(voice_);
}

float AudioSource::time() const {
  AudioSystem* s = System();
  return s && voice_ ? s->mixer().TimeOf(voice_) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Reads id_ directly so that a source that never played does not use up an id.
  if (AudioSystem* s = System(); s && id_) s->mixer().StopOwner(id_);
  voice_ = 0;
  paused_ = false;
}

}  // namespace platform
