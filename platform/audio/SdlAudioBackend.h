// SdlAudioBackend: plays the mixer through SDL's audio device (44.1 kHz stereo, float samples).
#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the default device; check ok() (false when none opens; error() then says why, and
  // nothing is logged here: the audio system says it once).
  explicit SdlAudioBackend(AudioMixer& mixer);
  ~SdlAudioBackend() override;
  bool ok() const { return device_ != 0; }
  const std::string& error() const { return error_; }
  const char* name() const override { return "sdl"; }
  bool realtime() const override { return true; }
  void SetSuspended(bool suspended) override;

 private:
  AudioMixer& mixer_;
  unsigned device_ = 0;
  bool initialisedSubsystem_ = false;
  std::string error_;
};

}  // namespace platform
