// ATableCollectable: a table whose effect is its own OnCollect (days, months, money). It shows its
// step and takes hits like a value table.
#pragma once

#include "gameplay/interactables/ADefenderGate.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class ATableCollectable : public ADefenderGate, public ICollectable {
 public:
  float damageCollected = 1;                               // the step each hit adds; default 1
  platform::Handle<platform::TextMesh> damageCollectedTxt;  // shows the step; may be empty

  // Shows the step, then the value and the look.
  void Start() override;
  // value += step, whatever the shot's damage.
  void TakeHit(float dmg) override;
  // The group check, OnCollect, the gate sound, then the table folds and goes.
  void OnCollected(ICollector* collector) override;
  // The table's own effect; empty here.
  virtual void OnCollect(ICollector* collector) {}

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

// Days: CollectYear(value / 365).
class DayTable : public ATableCollectable {
 public:
  void OnCollect(ICollector* collector) override;
};

// Months: CollectYear(value / 12).
class MonthTable : public ATableCollectable {
 public:
  void OnCollect(ICollector* collector) override;
};

// Money: the value goes straight to the cash balance (not counted as cash picked up in the run).
// A negative value lowers the balance, never below 0.
class MoneyTable : public ATableCollectable {
 public:
  platform::Handle<platform::GameObject> moneyIcon;  // hidden once taken

  // "+N" only when both the value and the step are positive; otherwise N.
  void UpdateVisual() override;
  void OnCollect(ICollector* collector) override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
