// ClassMemo: a value worked out once per class of object (what the autopilot makes of a road
// object's class) and read back by the class's identity. Asked for every object on the road a few
// times a second, mostly shots and pillars of a handful of classes, so the answer comes from a
// small table indexed by the class's type_info address; a class whose slot holds another class
// is looked up in the map of every class met, and takes the slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace Brinehold::Skyvolt {

template <class V, std::size_t Slots = 64>
class ClassMemo {
 public:
  // The value for `o`'s dynamic class: make(o) the first time the class is met.
  template <class T, class Make>
  V Get(T& o, Make&& make) {
    const std::type_info* type = &typeid(o);
    Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(type) >> 3) % Slots];
    if (slot.type == type) return slot.value;
    auto it = all_.find(type);
    if (it == all_.end()) it = all_.emplace(type, make(o)).first;
    slot = {type, it->second};
    return slot.value;
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    V value{};
  };
  Slot slots_[Slots];
  std::unordered_map<const std::type_info*, V> all_;
};

}  // namespace Brinehold::Skyvolt
