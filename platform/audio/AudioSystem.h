// AudioSystem: the engine system behind every AudioSource: the mixer and the device back-end.
// With the null back-end the voices run on unscaled frame time, so a one-shot ends after its
// clip's length in a headless run too.
#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Engine.h"

namespace platform {

class AudioSystem : public EngineSystem {
 public:
  // openDevice false: the null back-end. True: SDL's device when it opens, else null (with the
  // device's error line).
  explicit AudioSystem(bool openDevice = false);

  void Update() override;
  // While suspended (the app in the background) nothing is heard and the voices stand still where
  // they were; resuming carries on from there.
  void SetSuspended(bool suspended);
  bool suspended() const { return suspended_; }

  AudioMixer& mixer() { return *mixer_; }
  AudioBackend& backend() { return *backend_; }
  // The null back-end's record, or nullptr when a device is used.
  class NullAudioBackend* nullBackend();
  int NewSourceId() { return ++lastSource_; }

 private:
  std::unique_ptr<AudioMixer> mixer_;
  std::unique_ptr<AudioBackend> backend_;
  int lastSource_ = 0;
  bool suspended_ = false;
};

}  // namespace platform
