#include "core/EventCallback.h"

namespace Zelk {
namespace {

// 64-bit finaliser (splitmix64): spreads pointer bits so nearby objects get unrelated codes.
uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

}  // namespace

uint32_t ListenerId::Code() const {
  uint64_t h = Mix(reinterpret_cast<uintptr_t>(owner) + kind);
  h = Mix(h ^ function[0]);
  h = Mix(h ^ function[1]);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

}  // namespace Zelk
