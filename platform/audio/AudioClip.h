// AudioClip: a sound in memory: mono samples in -1..1 at sampleRate per second. Shared between
// sources through shared_ptr; never changed once made.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;

  float length() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

}  // namespace platform
