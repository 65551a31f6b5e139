#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixer.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
void Callback(void* user, Uint8* stream, int bytes) {
  auto* mixer = static_cast<AudioMixer*>(user);
  mixer->Mix(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * 2), 2);
}

// The sound library's back-ends (ALSA above all) print their own failures straight to standard
// error, several lines for a machine without a sound card; the game says it in one line of its own.
// Holds back what reaches standard error while `call` runs and puts back every line but theirs.
template <class F>
void WithoutAudioLibraryLines(F call) {
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  int fds[2] = {-1, -1};
  if (saved < 0 || pipe(fds) != 0) {
    if (saved >= 0) close(saved);
    call();
    return;
  }
  // A full pipe drops what does not fit rather than block the writer.
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  dup2(fds[1], STDERR_FILENO);
  close(fds[1]);
  call();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string text;
  char chunk[4096];
  for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(n));
  close(fds[0]);
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + from, end - from);
    if (line.rfind("ALSA lib ", 0) != 0) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    from = end + 1;
  }
}
}  // namespace

SdlAudioBackend::SdlAudioBackend(AudioMixer& mixer) : mixer_(mixer) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    int status = 0;
    WithoutAudioLibraryLines([&status] { status = SDL_InitSubSystem(SDL_INIT_AUDIO); });
    if (status != 0) {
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
  WithoutAudioLibraryLines([&] { device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0); });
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
