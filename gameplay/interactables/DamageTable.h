// DamageTable: a board that raises (or lowers) the plane's damage per shot.
#pragma once

#include "gameplay/interactables/ADefenderGate.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class DamageTable : public ADefenderGate, public ICollectable {
 public:
  float damageCollected = 1;                               // the step each hit adds; default 1
  platform::Handle<platform::TextMesh> damageCollectedTxt;  // shows the step; may be empty

  // Shows the step (a negative one outlined in red), then the value and the look.
  void Start() override;
  // value += step, whatever the shot's damage.
  void TakeHit(float dmg) override;
  // Gives its value to CollectDamage (the gate sound plays first).
  void OnCollected(ICollector* collector) override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

// The moving variant: its own template, the same rules.
class DamageTableMoveable : public DamageTable {};

}  // namespace Brinehold::Skyvolt
