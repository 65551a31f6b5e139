#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
void Callback(void* user, Uint8* stream, int bytes) {
  auto* mixer = static_cast<AudioMixer*>(user);
  mixer->Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * 2), 2);
}
}  // namespace

SdlAudioBackend::SdlAudioBackend(AudioMixer& mixer) : mixer_(mixer) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    initialisedSubsystem_ = true;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = mixer.outputRate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = &mixer_;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    error_ = SDL_GetError();
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (initialisedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::SetSuspended(bool suspended) {
  if (device_) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

}  // namespace platform
