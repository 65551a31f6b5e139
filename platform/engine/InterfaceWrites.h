// InterfaceWrites: a count that grows whenever a value the interface's layout reads is given a
// different value: a screen rectangle's anchors, pivot, position or size, the local position or
// scale of an object holding an interface part, a canvas's, group's, layout's, text's, graphic's,
// button's, slider's or scroll view's settings, the default font. Giving a value the one it already
// has does not count. The layout compares the count with the one it saw when it last knew every
// value it had read to be current: the same count means nothing it reads was written since.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::InterfaceWrites {

namespace detail {
inline std::atomic<uint64_t> count{0};
}

inline uint64_t Count() { return detail::count.load(std::memory_order_relaxed); }
inline void Note() { detail::count.fetch_add(1, std::memory_order_relaxed); }

}  // namespace platform::InterfaceWrites
