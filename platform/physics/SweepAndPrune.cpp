// Sort-and-sweep along z.
//
// Each FindPairs call: drop removed ids from the order, append the new ones, repair the order by
// insertion sort (falling back to a full sort when the repair turns out to be large, e.g. thousands of
// road objects added when a level is built), copy the bounds into two packed arrays in sorted order,
// then sweep. The packed arrays keep the inner loop on contiguous floats: z spans first (the test that
// ends the inner loop), the x and y extents only for the few candidates that pass it.
#include "platform/physics/SweepAndPrune.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {
// A box with a NaN corner (an object sent to a NaN position) would break the sort; it becomes an
// empty box at the far end of the order, which meets nothing.
Bounds Sane(const Bounds& b) {
  const bool ok = b.min.x == b.min.x && b.min.y == b.min.y && b.min.z == b.min.z && b.max.x == b.max.x &&
                  b.max.y == b.max.y && b.max.z == b.max.z;
  if (ok) return b;
  const float inf = std::numeric_limits<float>::infinity();
  return {glm::vec3(inf), glm::vec3(-inf)};
}
}  // namespace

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
  }
  added_.push_back(id);
  ++liveCount_;
  return id;
}

void SweepAndPrune::Update(ProxyId id, const Bounds& bounds) {
  if (id < bounds_.size() && live_[id]) bounds_[id] = Sane(bounds);
}

void SweepAndPrune::Remove(ProxyId id) {
  if (id >= bounds_.size() || !live_[id]) return;
  live_[id] = 0;
  --liveCount_;
  removedSinceSweep_ = true;
  // An id removed before it reached the order is dropped from the added list at once, so that an
  // Add reusing it does not list it twice.
  auto it = std::find(added_.begin(), added_.end(), id);
  if (it != added_.end()) added_.erase(it);
  free_.push_back(id);
}

void SweepAndPrune::RepairOrder() {
  if (removedSinceSweep_) {
    // Removed ids may have been reused by an Add since; such an id is in added_ and must leave the
    // order here so that it is not listed twice.
    std::vector<uint8_t> pending;
    if (!added_.empty()) {
      pending.assign(bounds_.size(), 0);
      for (ProxyId id : added_) pending[id] = 1;
    }
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [&](ProxyId id) { return !live_[id] || (!pending.empty() && pending[id]); }),
                 order_.end());
    removedSinceSweep_ = false;
  }
  order_.insert(order_.end(), added_.begin(), added_.end());
  added_.clear();

  const size_t n = order_.size();
  // Insertion sort with a budget of moves; past it the order was far off and a full sort is cheaper.
  size_t budget = 8 * n + 64;
  bool gaveUp = false;
  for (size_t i = 1; i < n && !gaveUp; ++i) {
    ProxyId id = order_[i];
    float key = bounds_[id].min.z;
    size_t j = i;
    while (j > 0 && bounds_[order_[j - 1]].min.z > key) {
      order_[j] = order_[j - 1];
      --j;
      if (--budget == 0) {
        gaveUp = true;
        break;
      }
    }
    order_[j] = id;
  }
  if (gaveUp)
    std::sort(order_.begin(), order_.end(),
              [&](ProxyId a, ProxyId b) { return bounds_[a].min.z < bounds_[b].min.z; });
}

void SweepAndPrune::FindPairs(std::vector<Pair>& out) {
  RepairOrder();
  const size_t n = order_.size();
  spans_.resize(n);
  cross_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Bounds& b = bounds_[order_[i]];
    spans_[i] = {b.min.z, b.max.z};
    cross_[i] = {b.min.x, b.max.x, b.min.y, b.max.y};
  }
  const Span* spans = spans_.data();
  const Cross* cross = cross_.data();
  for (size_t i = 0; i < n; ++i) {
    const float maxZ = spans[i].maxZ;
    const Cross ci = cross[i];
    for (size_t j = i + 1; j < n && spans[j].minZ <= maxZ; ++j) {
      const Cross& cj = cross[j];
      if (ci.minX <= cj.maxX && cj.minX <= ci.maxX && ci.minY <= cj.maxY && cj.minY <= ci.maxY) {
        ProxyId a = order_[i], b = order_[j];
        out.emplace_back(std::min(a, b), std::max(a, b));
      }
    }
  }
}

}  // namespace platform
