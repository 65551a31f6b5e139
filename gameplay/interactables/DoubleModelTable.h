// DoubleModelTable: a board that gives the run a second plane. Shots only make it shake.
#pragma once

#include "gameplay/interactables/ADefenderGate.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class DoubleModelTable : public ADefenderGate, public ICollectable {
 public:
  // Impact sound, plain vibration, punch; the value does not change.
  void TakeHit(float dmg) override;
  // CollectDouble, once (no sound).
  void OnCollected(ICollector* collector) override;
};

}  // namespace Brinehold::Skyvolt
