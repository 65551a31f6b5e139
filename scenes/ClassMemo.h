// ClassMemo: a value worked out once per class of object (what the autopilot makes of a road
// object's class) and read back by the class's identity. Asked for every object on the road a few
// times a second, mostly shots and pillars of a few dozen classes, so the answer comes from a small
// open table keyed by the class's type_info address (a class met is never put out of it, so
// classes sharing a place do not push each other out); once the table is half full, the classes
// met after that are kept in a map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Brinehold::Skyvolt {

template <class V, std::size_t Slots = 128>
class ClassMemo {
  static_assert(Slots > 0 && (Slots & (Slots - 1)) == 0, "a power of two");

 public:
  // The value for `o`'s dynamic class: make(o) the first time the class is met.
  template <class T, class Make>
  V Get(T& o, Make&& make) {
    const std::type_info* type = &typeid(o);
    std::size_t i = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull >> 32);
    for (std::size_t tries = 0; tries < Slots; ++tries, ++i) {
      Slot& slot = slots_[i & (Slots - 1)];
      if (slot.type == type) return slot.value;
      if (slot.type) continue;
      if (2 * (used_ + 1) > Slots) break;  // the rest go to the map
      slot.value = make(o);
      slot.type = type;
      ++used_;
      return slot.value;
    }
    auto it = rest_.find(type);
    if (it == rest_.end()) it = rest_.emplace(type, make(o)).first;
    return it->second;
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    V value{};
  };
  Slot slots_[Slots];
  std::size_t used_ = 0;
  std::unordered_map<const std::type_info*, V> rest_;
};

}  // namespace Brinehold::Skyvolt
