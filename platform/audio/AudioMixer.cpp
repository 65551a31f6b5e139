/*
 * Keeps a list of voices and moves each one through its clip. Play appends a voice and returns its
 * id, and later calls find voices by that id or by owner. Time passes in one of two ways: Mix
 * renders samples at the output rate, while Advance only moves positions by seconds; both then
 * drop the voices that ran out. The public methods here take the same non-recursive mutex, so none
 * may call another while holding it.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

int AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, int owner) {
  // 0 means no voice, since ids start at 1. Refusing empty clips also keeps the fmod by clip
  // length away from zero.
  if (!clip || clip->samples.empty()) return 0;
  std::lock_guard<std::mutex> lock(mutex_);
  int id = nextId_++;
  voices_.push_back({id, std::move(clip), 0.0, std::max(volume, 0.0f), loop, false, owner});
  return id;
}

void AudioMixer::Stop(int voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopOwner(int owner) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::erase_if(voices_, [&](const Voice& v) { return v.owner == owner; });
}

void AudioMixer::SetPaused(int voice, bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_)
    if (v.id == voice) v.paused = paused;
}

void AudioMixer::SetPausedOwner(int owner, bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_)
    if (v.owner == owner) v.paused = paused;
}

void AudioMixer::SetVolume(int voice, float volume) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_)
    if (v.id == voice) v.volume = std::max(volume, 0.0f);
}

bool AudioMixer::IsActive(int voice) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

bool AudioMixer::IsPaused(int voice) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& v : voices_)
    if (v.id == voice) return v.paused;
  return false;
}

float AudioMixer::TimeOf(int voice) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& v : voices_)
    if (v.id == voice) return float(v.position / v.clip->sampleRate);
  return 0;
}

std::vector<AudioMixer::VoiceInfo> AudioMixer::Voices() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<VoiceInfo> out;
  for (const auto& v : voices_)
    out.push_back({v.id, v.clip->name, v.volume, v.loop, v.paused, v.owner, float(v.position / v.clip->sampleRate)});
  return out;
}

// Called with the mutex already held. A looping voice keeps its overshoot: at 90 of 100 samples, a
// step of 25 lands on 15. A voice without loop stays past the end, which is how Advance recognises
// it for removal.
void AudioMixer::StepVoice(Voice& v, double samples, bool& ended) {
  v.position += samples;
  const double length = double(v.clip->samples.size());
  if (v.position >= length) {
    if (v.loop) v.position = std::fmod(v.position, length);
    else ended = true;
  }
}

void AudioMixer::Mix(float* out, int frames, int channels) {
  std::fill(out, out + size_t(frames) * channels, 0.0f);
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_) {
    if (v.paused) continue;
    const auto& s = v.clip->samples;
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output steps by 0.5, so each
    // sample is used twice.
    const double step = double(v.clip->sampleRate) / rate_;
    const double length = double(s.size());
    const float gain = v.volume * masterVolume;
    double pos = v.position;
    for (int f = 0; f < frames; ++f) {
      // Checked before the read, so the index stays inside the clip even when the last call left a
      // looping voice at or past its end.
      if (pos >= length) {
        if (!v.loop) break;
        pos = std::fmod(pos, length);
      }
      float sample = s[size_t(pos)] * gain;
      for (int c = 0; c < channels; ++c) out[size_t(f) * channels + c] += sample;
      pos += step;
    }
    v.position = pos;
  }
  // Removal waits until the loop over voices_ is done, because erasing inside it would invalidate
  // the iteration.
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= double(v.clip->samples.size()); });
  // Voices add up, so several loud ones can leave the -1..1 range.
  for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& v : voices_) {
    if (v.paused) continue;
    bool ended = false;
    StepVoice(v, seconds * v.clip->sampleRate, ended);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= double(v.clip->samples.size()); });
}

}  // namespace platform
