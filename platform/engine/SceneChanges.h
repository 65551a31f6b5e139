// SceneChanges: a count that grows whenever the shape of the loaded scenes changes: an object is
// created, destroyed or renamed, goes active or inactive in the hierarchy, moves to another parent
// or sibling place, or a component is added, removed, enabled or disabled. A system that works
// something out from the scene's shape (the interface's layout) compares the count with the one
// it saw last time to know whether it must look again. Values of objects (positions, texts) are
// not counted.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::SceneChanges {

namespace detail {
inline std::atomic<uint64_t> count{0};
}

inline uint64_t Count() { return detail::count.load(std::memory_order_relaxed); }
inline void Note() { detail::count.fetch_add(1, std::memory_order_relaxed); }

}  // namespace platform::SceneChanges
