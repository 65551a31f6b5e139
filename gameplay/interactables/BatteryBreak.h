// BatteryBreak: a battery that breaks apart. Each plane shot switches off one cell light and throws
// one fragment onto the road behind it; when every cell is spent (or the plane flies into it) the
// fragments jump onto the conveyor, ride it to the BatteryUpgrade and are delivered there.
#pragma once

#include <vector>

#include "gameplay/interactables/ADefender.h"
#include "gameplay/interactables/ICollectable.h"

namespace Brinehold::Skyvolt {

class BatteryUpgrade;

class BatteryBreak : public ADefender, public ICollectable {
 public:
  platform::Handle<BatteryUpgrade> batteryUpgrade;        // where its energy goes
  platform::Handle<platform::GameObject> batteryObj;      // the intact battery; hidden when it breaks
  platform::Handle<platform::GameObject> batteryFragment; // template of one fragment
  platform::Handle<platform::GameObject> batteryCollected;  // holds the fragments (detached at first run)
  int totalCollected = 0;        // cells
  int projectileCollected = 0;   // cells spent: the energy it delivers
  std::vector<platform::Handle<platform::GameObject>> greenBatterys;  // cell lights, one off per hit
  platform::Handle<platform::GameObject> breakEffect;     // shown when it breaks
  std::vector<platform::Handle<platform::GameObject>> batteryFragments;  // fragments thrown so far

  bool IsFull() const { return projectileCollected >= totalCollected; }
  int energyCollected() const { return projectileCollected; }

  // The fragment holder stays in the world on its own; then the base first run.
  void Start() override;
  // Until full (dmg ignored): battery-impact sound, vibration, punch, one fragment and one light
  // off; the shot that fills it breaks it and sends the fragments off.
  void TakeHit(float dmg) override;
  // The plane flew into it: the fragments so far go.
  void OnCollected(ICollector* collector) override;
  void OnDead() override {}
  // One fragment thrown onto the road behind the battery.
  void SpawnFragment();
  // Fragments onto the belt, then MoveIntoConveyor.
  platform::Routine MoveToConveyor();
  // The fragments ride to the upgrade, then the energy is delivered and the battery removed.
  void MoveIntoConveyor();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void SendOff();
  bool sent_ = false;  // the fragments are on their way
};

}  // namespace Brinehold::Skyvolt
