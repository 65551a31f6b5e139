// SdlAudioBackend: plays the mixer through SDL's audio device (44.1 kHz stereo, float samples).
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform {

class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the default device; check ok() (false with an error line when none opens).
  explicit SdlAudioBackend(AudioMixer& mixer);
  ~SdlAudioBackend() override;
  bool ok() const { return device_ != 0; }
  const char* name() const override { return "sdl"; }
  bool realtime() const override { return true; }

 private:
  AudioMixer& mixer_;
  unsigned device_ = 0;
  bool initialisedSubsystem_ = false;
};

}  // namespace platform
