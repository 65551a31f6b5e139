// AudioMixer: the voices that are sounding, mixed to the output. Thread-safe: the device's
// callback mixes on its own thread while the game starts and stops voices on the main thread.
// Each voice plays one clip from its start (looping or once) at a volume; a voice that reaches
// the end of a clip without loop ends by itself.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioMixer {
 public:
  struct VoiceInfo {
    int id;
    std::string clip;
    float volume;
    bool loop;
    bool paused;
    int owner;          // the source that started it
    float time;         // seconds into the clip
  };

  explicit AudioMixer(int outputRate = 44100) : rate_(outputRate) {}

  int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int owner);
  void Stop(int voice);
  void StopOwner(int owner);
  void SetPaused(int voice, bool paused);
  void SetPausedOwner(int owner, bool paused);
  void SetVolume(int voice, float volume);
  bool IsActive(int voice) const;            // still sounding or paused
  bool IsPaused(int voice) const;
  float TimeOf(int voice) const;
  std::vector<VoiceInfo> Voices() const;

  float masterVolume = 1;
  // Adds `frames` frames of `channels` interleaved float samples to nothing: writes them (the
  // device callback), advancing every voice.
  void Mix(float* out, int frames, int channels);
  // Advances every voice by `seconds` without output (no device).
  void Advance(double seconds);
  int outputRate() const { return rate_; }

 private:
  struct Voice {
    int id;
    std::shared_ptr<const AudioClip> clip;
    double position;      // in clip samples
    float volume;
    bool loop, paused;
    int owner;
  };
  void StepVoice(Voice& v, double samples, bool& ended);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  int nextId_ = 1;
  int rate_;
};

}  // namespace platform
