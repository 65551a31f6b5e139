/*
 * Owns the mixer and the one back-end chosen at construction. The back-end is built on a reference
 * to the mixer, so the mixer comes first and, by member order, is destroyed last.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

#include <string>

namespace platform {

AudioSystem::AudioSystem(bool openDevice) : mixer_(std::make_unique<AudioMixer>()) {
  if (openDevice) {
    auto device = std::make_unique<SdlAudioBackend>(*mixer_);
    if (device->ok()) backend_ = std::move(device);
    else
      Log::Warning("[Audio] no audio device (" + (device->error().empty() ? std::string("none found") : device->error()) +
                   "): the game runs without sound");
  }
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

void AudioSystem::Update() {
  // A realtime device already moves the voices from its callback; advancing them here too would
  // run them too fast.
  if (!backend_->realtime() && !suspended_) mixer_->Advance(Time::unscaledDeltaTime());
}

void AudioSystem::SetSuspended(bool suspended) {
  // Repeated calls with the same state do not reach the device.
  if (suspended == suspended_) return;
  suspended_ = suspended;
  backend_->SetSuspended(suspended);
}

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

}  // namespace platform
