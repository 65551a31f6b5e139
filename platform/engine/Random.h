// Random: the engine's seedable uniform random source. The same seed gives the same sequence on
// every machine (the ranges are computed here, not by the standard library's distributions).
// Random is the process-wide source the game uses; RandomSource is a separate stream.
#pragma once

#include <cstdint>

namespace platform {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float value();

 private:
  uint64_t state_[2];
};

class Random {
 public:
  static void InitState(uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
  static RandomSource& Source();
};

}  // namespace platform
