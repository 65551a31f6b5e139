// ICollector: what the plane group and the drone group receive from the road. Values are deltas
// (a negative table lowers the stat); the collector applies its own clamps.
#pragma once

#include <cstdint>

namespace Brinehold::Skyvolt {

class ICollector {
 public:
  virtual ~ICollector() = default;
  virtual void CollectBullet(int value) = 0;
  virtual void CollectCash(uint64_t value) = 0;      // cash units added to the balance as given
  virtual void CollectDamage(float value) = 0;       // damage per shot
  virtual void CollectFireRate(float value) = 0;     // fire rate steps
  virtual void CollectFireRange(float value) = 0;    // metres of range
  virtual void CollectYear(float value) = 0;         // years (fractions allowed)
  virtual void CollectDouble() = 0;                  // a second plane flies along
  virtual void CollectSuperPower() = 0;
  virtual void BeDefense() = 0;
  // Ends the run; only the first call counts.
  virtual void EndGame(bool win) = 0;
};

}  // namespace Brinehold::Skyvolt
