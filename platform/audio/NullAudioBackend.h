// NullAudioBackend: no device. Keeps every request in order (clip name, volume, loop), for tests.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class NullAudioBackend : public AudioBackend {
 public:
  struct Entry {
    Request request;
    std::string clip;      // "" for pause, unpause and stop of a source without clip
    float volume;
    bool loop;
  };
  const char* name() const override { return "null"; }
  bool realtime() const override { return false; }
  // Keeps the last maxEntries requests (long headless runs play many sounds).
  size_t maxEntries = 4096;
  void Record(Request request, const std::string& clip, float volume, bool loop) override {
    if (log_.size() >= maxEntries && !log_.empty()) log_.erase(log_.begin(), log_.begin() + std::min(log_.size(), maxEntries / 2));
    log_.push_back({request, clip, volume, loop});
  }
  const std::vector<Entry>& log() const { return log_; }
  // Clip names played (Play and PlayOneShot), in order.
  std::vector<std::string> playedClips() const {
    std::vector<std::string> out;
    for (const auto& e : log_)
      if (e.request == Request::Play || e.request == Request::PlayOneShot) out.push_back(e.clip);
    return out;
  }
  void Clear() { log_.clear(); }

 private:
  std::vector<Entry> log_;
};

}  // namespace platform
