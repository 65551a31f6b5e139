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
//
// Each write also says where it went (the address of the value written, inside the component or
// transform that holds it; none for the default font): the latest kLogged of them are kept, so a
// layout that finds the count moved on by a few can look only at the widgets those writes went to
// (Written). The interface is written on the game thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace platform::InterfaceWrites {

// How many of the latest writes keep where they went.
inline constexpr uint64_t kLogged = 128;

namespace detail {
inline std::atomic<uint64_t> count{0};
inline std::atomic<uint64_t> pass{0};
inline std::atomic<const void*> written[kLogged];
}  // namespace detail

inline uint64_t Count() { return detail::count.load(std::memory_order_relaxed); }
// A write of a different value to the value at `where` (null: to something no widget holds, which
// any widget may read).
inline void Note(const void* where = nullptr) {
  const uint64_t n = detail::count.fetch_add(1, std::memory_order_relaxed);
  detail::written[n % kLogged].store(where, std::memory_order_relaxed);
}
// Where the writes that took the count from `from` to `to` went, each given to `visit`; false
// (and nothing visited) when some are no longer kept or one went to no widget's value.
template <class Visit>
bool Written(uint64_t from, uint64_t to, Visit&& visit) {
  if (to < from || to - from > kLogged) return false;
  for (uint64_t n = from; n < to; ++n)
    if (!detail::written[n % kLogged].load(std::memory_order_relaxed)) return false;
  for (uint64_t n = from; n < to; ++n) visit(detail::written[n % kLogged].load(std::memory_order_relaxed));
  return true;
}

// The latest layout pass's number, and a new one for a pass that starts.
inline uint64_t LatestPass() { return detail::pass.load(std::memory_order_relaxed); }
inline uint64_t BeginPass() { return detail::pass.fetch_add(1, std::memory_order_relaxed) + 1; }

}  // namespace platform::InterfaceWrites
