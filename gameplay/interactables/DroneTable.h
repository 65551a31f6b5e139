// DroneTable: a board that gives the run a drone. Each one taken raises the saved drone level
// ("DroneOffer", -1 by default) by one and announces it, so the first drone table of a run gives
// drone level 0, the next level 1. Shots only make it shake.
#pragma once

#include "gameplay/interactables/ADefenderGate.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class DroneTable : public ADefenderGate, public ICollectable {
 public:
  int level = 0;  // not read

  // Impact sound, plain vibration, punch; the value does not change.
  void TakeHit(float dmg) override;
  // DroneOffer += 1, then OnDroneCollected(DroneOffer) (no sound).
  void OnCollected(ICollector* collector) override;
};

}  // namespace Brinehold::Skyvolt
