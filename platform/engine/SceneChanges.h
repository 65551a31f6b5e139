// SceneChanges: a count that grows whenever the shape of the loaded scenes changes: an object is
// created, destroyed or renamed, goes active or inactive in the hierarchy, moves to another parent
// or sibling place, or a component is added, removed, enabled or disabled. A system that works
// something out from the scene's shape (the interface's layout) compares the count with the one
// it saw last time to know whether it must look again. Values of objects (positions, texts) are
// not counted.
// A second count grows only for changes inside the interface's trees (an object that holds an
// interface part, such as a screen rectangle or a canvas, or sits under one): the interface's
// layout reads that one, so shots and pickups spawned on the road do not make it lay out again.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::SceneChanges {

namespace detail {
inline std::atomic<uint64_t> count{0};
inline std::atomic<uint64_t> interfaceCount{0};
}

inline uint64_t Count() { return detail::count.load(std::memory_order_relaxed); }
inline uint64_t InterfaceCount() { return detail::interfaceCount.load(std::memory_order_relaxed); }
// `inInterface`: whether the change may touch the interface's trees; when in doubt, true.
inline void Note(bool inInterface = true) {
  detail::count.fetch_add(1, std::memory_order_relaxed);
  if (inInterface) detail::interfaceCount.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace platform::SceneChanges
