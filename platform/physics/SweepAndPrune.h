// SweepAndPrune: the broadphase. Finds every pair of boxes that overlap by sorting them along z
// (the road axis) and sweeping: a box is compared only with the boxes that start before it ends.
// The road is long and narrow, so along z almost every box overlaps only its few neighbours.
//
// Proxies are small integers, reused after Remove. The order along z is kept between calls and
// repaired by insertion sort, which costs about one pass when things moved a little since the last
// call (the usual case: shots move well under a box length per physics step).
//
// Most of the road stands still while a few things move over it, so the pairs of the last call are
// kept: a call looks again only for the pairs of boxes that were added, moved or resized since
// (each against the sorted boxes near it) and carries over the pairs of boxes that did not change.
// A call where nothing changed gives the last pairs without looking at any box. The result is the
// same, in the same order, as a sweep of every box.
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
  // Setting the box it already has changes nothing.
  void Update(ProxyId id, const Bounds& bounds);
  void Remove(ProxyId id);
  const Bounds& bounds(ProxyId id) const { return bounds_[id]; }
  size_t size() const { return liveCount_; }

  // Appends every pair of live proxies whose boxes intersect (touching counts), each pair once as
  // (lower id, higher id), in the order of the sweep. `out` is not cleared.
  void FindPairs(std::vector<Pair>& out);
  // The same pairs in the same order, each as (the box earlier along z, the later one); the list
  // is the broadphase's own and holds until the next FindPairs call.
  const std::vector<Pair>& FindPairs();

  // Off: every call takes every box again, visits every place when it repairs the order and sweeps
  // every box (what the kept pairs must always equal).
  void KeepPairs(bool keep) { keepPairs_ = keep; }

 private:
  struct Span {
    float minZ, maxZ;
  };
  struct Cross {
    float minX, maxX, minY, maxY;
  };

  void MarkChanged(ProxyId id);
  // Brings the order and the packed boxes up to date; false when it had to sort from scratch.
  bool RepairOrder();
  void SweepAll();
  void SweepChanged();
  void Place(size_t at, ProxyId id);
  // One step of the insertion sort: the box at place i moves back past the boxes of greater min z.
  void Sink(size_t i, float key, size_t& budget);
  void Grow(const Bounds& bounds);

  std::vector<Bounds> bounds_;     // by proxy id
  std::vector<uint8_t> live_;      // by proxy id
  std::vector<uint8_t> changed_;   // by proxy id: added, moved, resized or removed since the last call
  std::vector<uint32_t> pos_;      // by proxy id: its place in order_ (live ids, as of the last call)
  std::vector<ProxyId> free_;      // ids to reuse
  std::vector<ProxyId> changedIds_;  // the ids marked in changed_
  std::vector<ProxyId> order_;     // live ids, sorted by min z after RepairOrder
  std::vector<ProxyId> added_;     // ids added since the last sweep, not yet in order_
  // By sorted position, kept in step with order_.
  std::vector<Span> spans_;
  std::vector<Cross> cross_;
  std::vector<Pair> pairs_;        // the last call's pairs, earlier box first, in sweep order
  std::vector<Pair> carried_;      // scratch: the pairs kept from the last call
  std::vector<uint64_t> found_;    // scratch: new pairs, as (place of the earlier, place of the later)
  std::vector<uint8_t> movedAt_;   // scratch by place: the box there changed (all 0 between uses)
  float longest_ = 0;              // no box is longer along z (since the last full sweep)
  size_t liveCount_ = 0;
  bool removedSinceSweep_ = false;
  bool havePairs_ = false;         // pairs_ holds the last call's pairs
  bool keepPairs_ = true;
};

}  // namespace platform
