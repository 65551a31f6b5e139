// SweepAndPrune: the broadphase. Finds every pair of boxes that overlap by sorting them along z
// (the road axis) and sweeping: a box is compared only with the boxes that start before it ends.
// The road is long and narrow, so along z almost every box overlaps only its few neighbours.
//
// Proxies are small integers, reused after Remove. The order along z is kept between calls and
// repaired by insertion sort, which costs about one pass when things moved a little since the last
// call (the usual case: shots move well under a box length per physics step).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/Bounds.h"

namespace platform {

class SweepAndPrune {
 public:
  using ProxyId = uint32_t;
  using Pair = std::pair<ProxyId, ProxyId>;
  static constexpr ProxyId kNoProxy = ~0u;

  ProxyId Add(const Bounds& bounds);
  void Update(ProxyId id, const Bounds& bounds);
  void Remove(ProxyId id);
  const Bounds& bounds(ProxyId id) const { return bounds_[id]; }
  size_t size() const { return liveCount_; }

  // Appends every pair of live proxies whose boxes intersect (touching counts), each pair once as
  // (lower id, higher id), in the order of the sweep. `out` is not cleared.
  void FindPairs(std::vector<Pair>& out);

 private:
  void RepairOrder();

  struct Span {
    float minZ, maxZ;
  };
  struct Cross {
    float minX, maxX, minY, maxY;
  };

  std::vector<Bounds> bounds_;     // by proxy id
  std::vector<uint8_t> live_;      // by proxy id
  std::vector<ProxyId> free_;      // ids to reuse
  std::vector<ProxyId> order_;     // live ids, sorted by min z after RepairOrder
  std::vector<ProxyId> added_;     // ids added since the last sweep, not yet in order_
  std::vector<Span> spans_;        // by sorted position, rebuilt each sweep
  std::vector<Cross> cross_;       // by sorted position
  size_t liveCount_ = 0;
  bool removedSinceSweep_ = false;
};

}  // namespace platform
