// YearTable: a board that adds (or takes) years.
#pragma once

#include "gameplay/interactables/ADefenderGate.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class YearTable : public ADefenderGate, public ICollectable {
 public:
  float damageCollected = 1;                               // the step each hit adds; default 1
  platform::Handle<platform::TextMesh> damageCollectedTxt;  // shows the step; may be empty

  // Shows the step (a negative one outlined in red), then the value and the look.
  void Start() override;
  // value += step, whatever the shot's damage.
  void TakeHit(float dmg) override;
  // Gives its value to CollectYear, then the gate sound.
  void OnCollected(ICollector* collector) override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
