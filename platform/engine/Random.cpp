/*
 * Expands a 64-bit seed into two state words, then scales each range or unit float from one 32-bit
 * step. The static calls share one stream, so a draw by one caller shifts what the others get.
 */
#include "platform/engine/Random.h"

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

RandomSource& Global() {
  static RandomSource source(1);
  return source;
}

}  // namespace

// xorshift128+, seeded through splitmix64: small, fast and the same on every platform.
void RandomSource::Seed(uint64_t seed) {
  uint64_t x = seed;
  state_[0] = SplitMix(x);
  state_[1] = SplitMix(x);
  // An all-zero state would stay zero forever, since the step only shifts, xors and adds.
  if (state_[0] == 0 && state_[1] == 0) state_[1] = 1;
}

uint32_t RandomSource::NextU32() {
  uint64_t s1 = state_[0];
  const uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return static_cast<uint32_t>((state_[1] + s0) >> 32);
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the stream does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, as the span can reach 2^32 - 1.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the mapping identical everywhere; the bias is below 2^-32 * span.
  uint64_t r = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  // Range(10, 16) has span 6; a draw of 2^31 gives r = 3, hence 13.
  return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

// Dividing by 2^32 - 1 makes the largest draw exactly 1.
float RandomSource::value() { return static_cast<float>(NextU32() / 4294967295.0); }

float RandomSource::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

void Random::InitState(uint64_t seed) { Global().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }
float Random::value() { return Global().value(); }
RandomSource& Random::Source() { return Global(); }

}  // namespace platform
