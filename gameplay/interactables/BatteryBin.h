// BatteryBin: where whole batteries are delivered. A battery's energy fills the bin's tables in
// order; what one table cannot take passes to the next (over at most three tables per delivery),
// and every opened table lights one of the bin's battery marks.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "gameplay/interactables/AInteractable.h"

namespace Brinehold::Skyvolt {

class Battery;
class BatteryTable;

class BatteryBin : public AInteractable {
 public:
  float binDownFactor = 0.2f;                          // not read
  platform::Handle<platform::GameObject> pipeStartPos;  // where the belt ends (batteries ride to its z)
  platform::Handle<platform::GameObject> pipePos;       // where a battery enters the pipe
  platform::Handle<platform::GameObject> pipeEndPos;    // where it leaves the pipe (its x)
  std::vector<platform::Handle<BatteryTable>> batteryTables;  // filled in this order
  std::vector<platform::Handle<platform::GameObject>> batterys;  // mark i lights when table i opens
  int currentBatteryTable = 0;   // the table being filled
  int batteryEnergyCount1 = 0;   // overflow of the last delivery into the next table
  int batteryEnergyCount2 = 0;   // ... and into the one after

  // Its box depth becomes 1.
  void Start() override;
  // Gives the battery's energy to the tables (see the header comment); past the last table the
  // energy keeps lowering the last one's mask.
  void CollectBattery(Battery* battery);

  glm::vec3 StartPos() const;
  glm::vec3 MidPos() const;
  glm::vec3 EndPos() const;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  BatteryTable* Table(int index) const;
  void Light(int index);
  void Advance();
};

}  // namespace Brinehold::Skyvolt
