// SoundSynth: makes every sound of the game, so it ships no audio files. Clips are named after the
// sound player's clip fields ("buttonClickAudio", "winAudio"...), plus "bgMusic", a loop of about
// eight seconds that ends where it starts. Each clip is made once per process, the first time it is
// asked for (Names renders nothing). Safe from any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class SoundSynth {
 public:
  enum class Wave { Sine, Square, Triangle, Saw, Noise };
  struct Note {
    float start;                 // seconds
    float duration;              // seconds
    float frequency;             // Hz at the start
    float endFrequency = 0;      // Hz at the end (0: same as start)
    Wave wave = Wave::Sine;
    float volume = 0.5f;         // 0..1
    float attack = 0.005f;       // seconds
  };

  // The clip of that name, or nullptr.
  static std::shared_ptr<AudioClip> Get(std::string_view name);
  static std::vector<std::string> Names();
  // Whether the clip has been made already; false for unknown names.
  static bool IsRendered(std::string_view name);
  // Renders notes into a clip of `length` seconds (notes fade out over their duration).
  static std::shared_ptr<AudioClip> Render(const std::string& name, float length, const std::vector<Note>& notes,
                                           int sampleRate = 44100);
};

}  // namespace platform
