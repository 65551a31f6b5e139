// Sort-and-sweep along z.
//
// Each FindPairs call: drop removed ids from the order, append the new ones, repair the order by
// insertion sort (falling back to a full sort when the repair turns out to be large, e.g. thousands of
// road objects added when a level is built), then find the pairs. The boxes are kept packed in sorted
// order, in two arrays moved together with the order: z spans first (the test that ends a scan), the
// x and y extents only for the few candidates that pass it.
//
// The pairs of two boxes that did not change since the last call still overlap, and the two keep
// their order along z (the repair is a stable sort, so boxes with equal min z stay as they were), so
// those pairs are carried over in their order. Each changed box is then compared with the boxes after
// it along z, as the sweep would, and with the unchanged boxes before it whose max z reaches its min z
// (looking back no further than the longest box could reach); the new pairs are sorted by place and
// merged in.
#include "platform/physics/SweepAndPrune.h"

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {
constexpr uint8_t kMoved = 1;    // added, moved or resized since the last call
constexpr uint8_t kRemoved = 2;  // removed since the last call (its old place in the order is stale)
constexpr uint32_t kNoPlace = ~0u;

// A box with a NaN corner (an object sent to a NaN position) would break the sort; it becomes an
// empty box at the far end of the order, which meets nothing.
Bounds Sane(const Bounds& b) {
  const bool ok = b.min.x == b.min.x && b.min.y == b.min.y && b.min.z == b.min.z && b.max.x == b.max.x &&
                  b.max.y == b.max.y && b.max.z == b.max.z;
  if (ok) return b;
  const float inf = std::numeric_limits<float>::infinity();
  return {glm::vec3(inf), glm::vec3(-inf)};
}

bool Same(const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; }

// Only a pair found looking back from a box can come before pairs found earlier, and only by the
// few boxes in between: insertion sort, unless that turns out to be a long way.
void SortNearlySorted(std::vector<uint64_t>& keys) {
  size_t budget = 4 * keys.size() + 64;
  for (size_t i = 1; i < keys.size(); ++i) {
    const uint64_t key = keys[i];
    size_t j = i;
    for (; j > 0 && keys[j - 1] > key; --j) {
      keys[j] = keys[j - 1];
      if (--budget == 0) {
        keys[j - 1] = key;  // (the order is thrown away below; nothing may be lost)
        std::sort(keys.begin(), keys.end());
        return;
      }
    }
    keys[j] = key;
  }
}
}  // namespace

void SweepAndPrune::Grow(const Bounds& b) {
  const float length = b.max.z - b.min.z;  // an emptied box: -inf, never longer
  if (length > longest_) longest_ = length;
}

void SweepAndPrune::MarkChanged(ProxyId id) {
  if (!changed_[id]) changedIds_.push_back(id);
}

SweepAndPrune::ProxyId SweepAndPrune::Add(const Bounds& raw) {
  const Bounds bounds = Sane(raw);
  ProxyId id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
    bounds_[id] = bounds;
    live_[id] = 1;
  } else {
    id = static_cast<ProxyId>(bounds_.size());
    bounds_.push_back(bounds);
    live_.push_back(1);
    changed_.push_back(0);
    pos_.push_back(kNoPlace);
  }
  Grow(bounds);
  MarkChanged(id);
  changed_[id] |= kMoved;
  added_.push_back(id);
  ++liveCount_;
  return id;
}

void SweepAndPrune::Update(ProxyId id, const Bounds& raw) {
  if (id >= bounds_.size() || !live_[id]) return;
  Bounds& kept = bounds_[id];
#if defined(__SSE2__)
  // The six corners as two overlapping groups of four: (min, max.x) and (min.z, max).
  static_assert(sizeof(Bounds) == 6 * sizeof(float));
  const __m128 low = _mm_loadu_ps(&raw.min.x), high = _mm_loadu_ps(&raw.min.z);
  if (_mm_movemask_ps(_mm_cmpord_ps(low, high)) == 0xF) {  // no corner is NaN: the box is as given
    const int same = _mm_movemask_ps(_mm_cmpeq_ps(low, _mm_loadu_ps(&kept.min.x))) &
                     _mm_movemask_ps(_mm_cmpeq_ps(high, _mm_loadu_ps(&kept.min.z)));
    if (same == 0xF) return;
    kept = raw;
    Grow(kept);
    MarkChanged(id);
    changed_[id] |= kMoved;
    return;
  }
#endif
  const Bounds bounds = Sane(raw);
  if (Same(bounds, kept)) return;
  kept = bounds;
  Grow(bounds);
  MarkChanged(id);
  changed_[id] |= kMoved;
}

void SweepAndPrune::Remove(ProxyId id) {
  if (id >= bounds_.size() || !live_[id]) return;
  live_[id] = 0;
  --liveCount_;
  MarkChanged(id);
  changed_[id] |= kRemoved;
  removedSinceSweep_ = true;
  // An id removed before it reached the order is dropped from the added list at once, so that an
  // Add reusing it does not list it twice.
  auto it = std::find(added_.begin(), added_.end(), id);
  if (it != added_.end()) added_.erase(it);
  free_.push_back(id);
}

void SweepAndPrune::Place(size_t at, ProxyId id) {
  const Bounds& b = bounds_[id];
  order_[at] = id;
  spans_[at] = {b.min.z, b.max.z};
  cross_[at] = {b.min.x, b.max.x, b.min.y, b.max.y};
}

void SweepAndPrune::Sink(size_t i, float key, size_t& budget) {
  const ProxyId id = order_[i];
  const Span span = spans_[i];
  const Cross cross = cross_[i];
  size_t j = i;
  while (j > 0 && spans_[j - 1].minZ > key) {
    order_[j] = order_[j - 1];
    spans_[j] = spans_[j - 1];
    cross_[j] = cross_[j - 1];
    pos_[order_[j]] = static_cast<uint32_t>(j);
    --j;
    if (--budget == 0) break;
  }
  order_[j] = id;
  spans_[j] = span;
  cross_[j] = cross;
  pos_[id] = static_cast<uint32_t>(j);
}

bool SweepAndPrune::RepairOrder() {
  // Places before `first` hold the same boxes as at the last call, still in order.
  size_t first = order_.size();
  for (ProxyId id : changedIds_) {
    const uint32_t at = pos_[id];
    if (at == kNoPlace || (changed_[id] & kRemoved)) continue;
    Place(at, id);  // moved or resized where it stands
    first = std::min<size_t>(first, at);
  }
  if (removedSinceSweep_) {
    // A removed id may have been reused by an Add since: its old place goes here, its new box comes
    // with the added ones.
    size_t w = 0;
    for (size_t r = 0; r < order_.size(); ++r) {
      const ProxyId id = order_[r];
      if (changed_[id] & kRemoved) {
        if (pos_[id] == r) pos_[id] = kNoPlace;
        first = std::min(first, r);
        continue;
      }
      order_[w] = id;
      spans_[w] = spans_[r];
      cross_[w] = cross_[r];
      pos_[id] = static_cast<uint32_t>(w);
      ++w;
    }
    order_.resize(w);
    spans_.resize(w);
    cross_.resize(w);
    removedSinceSweep_ = false;
  }
  first = std::min(first, order_.size());
  for (ProxyId id : added_) {
    order_.push_back(id);
    spans_.emplace_back();
    cross_.emplace_back();
    Place(order_.size() - 1, id);
    pos_[id] = static_cast<uint32_t>(order_.size() - 1);
  }
  added_.clear();

  const size_t n = order_.size();
  if (!keepPairs_)  // the plain way: every box taken again and every place visited
    for (size_t at = 0; at < n; ++at) Place(at, order_[at]);
  // Insertion sort with a budget of moves; past it the order was far off and a full sort is cheaper.
  // It visits only the places where a box could move: while the last box of the sorted part stood
  // still, the standing boxes after it up to the next changed one come after it in order already.
  size_t budget = 8 * n + 64;
  bool gaveUp = false;
  movedAt_.resize(n);
  uint8_t* movedAt = movedAt_.data();
  for (ProxyId id : changedIds_)
    if (live_[id]) movedAt[pos_[id]] = 1;
  if (n > 0) movedAt[0] = 0;  // never visited (nothing comes before it)
  size_t i = keepPairs_ ? std::max<size_t>(first, 1) : 1;
  while (i < n) {
    movedAt[i] = 0;
    const float key = spans_[i].minZ;
    if (spans_[i - 1].minZ > key) {
      Sink(i, key, budget);
      if (budget == 0) {
        gaveUp = true;
        std::memset(movedAt + i, 0, n - i);
        break;
      }
    }
    if (changed_[order_[i]] || !keepPairs_) {
      ++i;
      continue;
    }
    const void* next = i + 1 < n ? std::memchr(movedAt + i + 1, 1, n - i - 1) : nullptr;
    i = next ? static_cast<size_t>(static_cast<const uint8_t*>(next) - movedAt) : n;
  }
  if (gaveUp) {
    std::sort(order_.begin(), order_.end(),
              [&](ProxyId a, ProxyId b) { return bounds_[a].min.z < bounds_[b].min.z; });
    for (size_t i = 0; i < n; ++i) {
      Place(i, order_[i]);
      pos_[order_[i]] = static_cast<uint32_t>(i);
    }
  }
  return !gaveUp;
}

void SweepAndPrune::SweepAll() {
  pairs_.clear();
  const size_t n = order_.size();
  const Span* spans = spans_.data();
  const Cross* cross = cross_.data();
  longest_ = 0;
  for (size_t i = 0; i < n; ++i) {
    const float maxZ = spans[i].maxZ;
    if (maxZ - spans[i].minZ > longest_) longest_ = maxZ - spans[i].minZ;
    const Cross ci = cross[i];
    for (size_t j = i + 1; j < n && spans[j].minZ <= maxZ; ++j) {
      const Cross& cj = cross[j];
      if (ci.minX <= cj.maxX && cj.minX <= ci.maxX && ci.minY <= cj.maxY && cj.minY <= ci.maxY)
        pairs_.emplace_back(order_[i], order_[j]);
    }
  }
}

void SweepAndPrune::SweepChanged() {
  carried_.clear();
  for (const Pair& p : pairs_)
    if (!changed_[p.first] && !changed_[p.second]) carried_.push_back(p);

  // The sweep pairs places i < j when j's min z is at most i's max z and x and y overlap.
  found_.clear();
  const Span* spans = spans_.data();
  const Cross* cross = cross_.data();
  const size_t n = order_.size();
  // A box that starts this far or more before a changed one ends before it (the margin covers the
  // rounding of the lengths; a box of endless length makes every look go all the way back).
  const double lookBack = static_cast<double>(longest_) * (1.0 + 1e-6);
  // The changed boxes are visited by place, so that the pairs come out nearly in order.
  movedAt_.resize(n);
  uint8_t* movedAt = movedAt_.data();
  for (ProxyId id : changedIds_)
    if (live_[id]) movedAt[pos_[id]] = 1;
  for (const uint8_t* at = movedAt; (at = static_cast<const uint8_t*>(std::memchr(at, 1, movedAt + n - at)));
       ++at) {
    const size_t k = static_cast<size_t>(at - movedAt);
    const Span sk = spans[k];
    const Cross ck = cross[k];
    for (size_t j = k + 1; j < n && spans[j].minZ <= sk.maxZ; ++j) {
      const Cross& cj = cross[j];
      if (ck.minX <= cj.maxX && cj.minX <= ck.maxX && ck.minY <= cj.maxY && cj.minY <= ck.maxY)
        found_.push_back((static_cast<uint64_t>(k) << 32) | j);
    }
    // Earlier changed boxes found their pair with this one looking forward.
    const double from = static_cast<double>(sk.minZ) - lookBack;
    for (size_t i = k; i-- > 0 && !(static_cast<double>(spans[i].minZ) < from);) {
      if (movedAt[i] || !(sk.minZ <= spans[i].maxZ)) continue;
      const Cross& ci = cross[i];
      if (ci.minX <= ck.maxX && ck.minX <= ci.maxX && ci.minY <= ck.maxY && ck.minY <= ci.maxY)
        found_.push_back((static_cast<uint64_t>(i) << 32) | k);
    }
  }
  for (ProxyId id : changedIds_)
    if (live_[id]) movedAt[pos_[id]] = 0;
  SortNearlySorted(found_);

  pairs_.clear();
  size_t f = 0;
  for (const Pair& p : carried_) {
    const uint64_t place = (static_cast<uint64_t>(pos_[p.first]) << 32) | pos_[p.second];
    for (; f < found_.size() && found_[f] < place; ++f)
      pairs_.emplace_back(order_[found_[f] >> 32], order_[static_cast<uint32_t>(found_[f])]);
    pairs_.push_back(p);
  }
  for (; f < found_.size(); ++f)
    pairs_.emplace_back(order_[found_[f] >> 32], order_[static_cast<uint32_t>(found_[f])]);
}

const std::vector<SweepAndPrune::Pair>& SweepAndPrune::FindPairs() {
  if (havePairs_ && keepPairs_ && changedIds_.empty()) return pairs_;
  const bool inOrder = RepairOrder();
  // Past about half the boxes changed, one sweep is cheaper than looking around each.
  if (havePairs_ && keepPairs_ && inOrder && changedIds_.size() * 2 < order_.size()) SweepChanged();
  else SweepAll();
  havePairs_ = true;
  for (ProxyId id : changedIds_) changed_[id] = 0;
  changedIds_.clear();
  return pairs_;
}

void SweepAndPrune::FindPairs(std::vector<Pair>& out) {
  for (const auto& [a, b] : FindPairs()) out.emplace_back(std::min(a, b), std::max(a, b));
}

}  // namespace platform
