// AudioBackend: the sound device. The SDL back-end plays the mixer through the system's audio
// device; the null back-end plays nothing, lets the mixer's voices run on frame time and records
// every request, so tests can check what played.
#pragma once

#include <string>

namespace platform {

class AudioMixer;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Whether the device pulls samples by itself (else the system advances the mixer each frame).
  virtual bool realtime() const = 0;
  // What the sources asked for, for the null back-end's record (others ignore it).
  enum class Request { Play, PlayOneShot, Pause, UnPause, Stop };
  virtual void Record(Request request, const std::string& clip, float volume, bool loop) {}
  // Stops pulling samples (true) or starts again (false), as the app leaves and regains the screen.
  virtual void SetSuspended(bool suspended) {}
};

}  // namespace platform
