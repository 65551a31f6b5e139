// DroneData: the drone levels. A run's drone level starts at -1 (none) and rises by one with each
// drone table or drone offer, so the levels run 0, 1, 2, ...
#pragma once

#include <string>
#include <vector>

namespace Brinehold::Skyvolt {

class JsonFields;

struct DroneInfo {
  int level = 0;           // drone level
  float damage = 0;        // damage per projectile
  float fireRate = 0;      // fire rate (shots per PlaneData::FireRateFactor seconds)
  float fireRange = 0;     // fire range
  std::string model;       // object template: the drone; "" = none
  std::string avatar2D;    // picture: its icon; "" = none
  std::string projectTile; // object template: its projectile; "" = none

  void Read(JsonFields& fields);
};

class DroneData {
 public:
  std::vector<DroneInfo> data;

  // The first entry whose level equals `level`; an empty record when none.
  DroneInfo GetDroneInfo(int level) const;

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
