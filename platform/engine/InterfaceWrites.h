// InterfaceWrites: a count that grows whenever a value the interface's layout reads is given a
// different value: a screen rectangle's anchors, pivot, position or size, the local position or
// scale of an object holding an interface part, a canvas's, group's, layout's, text's, graphic's,
// button's, slider's or scroll view's settings, the default font. Giving a value the one it already
// has does not count. The layout compares the count with the one it saw when it last knew every
// value it had read to be current: the same count means nothing it reads was written since.
// A transform counts only while its object is one the latest layout pass noted (objects on hidden
// screens, or built and not yet laid out, move freely), and a text's words only while that pass
// measured them: each pass takes a new number (BeginPass)
// and stamps the objects it notes; a layout that did not run the latest pass does not trust the
// count.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::InterfaceWrites {

namespace detail {
inline std::atomic<uint64_t> count{0};
inline std::atomic<uint64_t> pass{0};
}

inline uint64_t Count() { return detail::count.load(std::memory_order_relaxed); }
inline void Note() { detail::count.fetch_add(1, std::memory_order_relaxed); }

// The latest layout pass's number, and a new one for a pass that starts.
inline uint64_t LatestPass() { return detail::pass.load(std::memory_order_relaxed); }
inline uint64_t BeginPass() { return detail::pass.fetch_add(1, std::memory_order_relaxed) + 1; }

}  // namespace platform::InterfaceWrites
