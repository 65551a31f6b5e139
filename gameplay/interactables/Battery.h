// Battery: a battery standing on the road. Each plane shot fills one cell; a full battery, or one
// the plane flies into, jumps onto the conveyor, rides it to its bin, goes through the bin's pipe and
// is delivered there with the cells it holds.
#pragma once

#include <vector>

#include "gameplay/interactables/ADefenderGate.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class BatteryBin;

class Battery : public ADefenderGate, public ICollectable {
 public:
  static constexpr float JumpTime = 0.5f;      // seconds of the jump onto the belt
  static constexpr float PipeDelay = 0.2f;     // real seconds before and after the pipe ride
  static constexpr float PipeTime = 0.5f;      // seconds through the pipe

  platform::Handle<platform::TextMesh> valueText;                 // "{0}/{1}": cells filled / cells
  std::vector<platform::Handle<platform::GameObject>> batterySlots;  // cell i shows when it fills
  platform::Handle<BatteryBin> bin;   // where it is delivered
  int totalCollected = 0;             // cells in the battery
  int projectileCollected = 0;        // cells filled: the energy it delivers

  bool IsFull() const { return projectileCollected >= totalCollected; }
  int energyCollected() const { return projectileCollected; }

  // "{filled}/{cells}".
  void UpdateVisual() override;
  // One cell per shot (dmg ignored, no sound) until full; the shot that fills it sends it off.
  void TakeHit(float dmg) override;
  // The plane flew into it: it goes with the cells it has.
  void OnCollected(ICollector* collector) override;
  // Once: interaction off, a jump onto the belt, then the ride.
  void JumpToConveyor();
  // Along the belt to the bin's pipe.
  void DropIntoConveyor();
  // Through the pipe, then delivered to the bin and removed.
  void MoveBatteryInUpgrade();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Routine IEDropIntoConveyor();
};

}  // namespace Brinehold::Skyvolt
