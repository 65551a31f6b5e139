// AudioSource: plays clips through the engine's AudioSystem (nothing, silently, without one).
//   Play       (re)starts `clip` from its start, looping when `loop` is on
//   PlayOneShot plays a clip once over whatever plays, at volume * volumeScale
//   Pause / UnPause  hold and resume everything the source plays
//   Stop       ends everything the source plays
// isPlaying: the main clip sounds (not paused, not ended). Changing `volume` takes effect on the
// next call; SetVolume applies at once. Disabling the source stops it.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace platform {

class AudioSystem;

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  AudioSource() = default;
  AudioSource(const AudioSource& other)
      : Component(other), clip(other.clip), volume(other.volume), loop(other.loop), playOnAwake(other.playOnAwake),
        mute(other.mute) {}

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();
  void SetVolume(float v);
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  float time() const;    // seconds into the main clip

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioSystem* System() const;
  int Id();
  int id_ = 0;
  int voice_ = 0;
  bool paused_ = false;
};

}  // namespace platform
