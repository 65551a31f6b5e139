// PlaneData: the plane models, in ascending order of level and year, and the bounds of the plane's
// stats during a run. PlaneInfo is one model, copied on every lookup.
// Pictures and object templates are names; the renderer and the template registry resolve them.
#pragma once

#include <climits>
#include <string>
#include <vector>

namespace Brinehold::Skyvolt {

class JsonFields;

struct PlaneInfo {
  int level = 0;          // model number; also its index in PlaneData::data ("PlaneLevel" in the save)
  float year = 0;         // base year of the model: the plane becomes it once its total year reaches this
  float damage = 0;       // base damage per projectile
  float fireRate = 0;     // base fire rate (shots per FireRateFactor seconds)
  float fireRange = 0;    // base fire range (distance a projectile travels)
  std::string icon2D;            // picture: icon on screens and battery tables; "" = none
  std::string model3D;           // object template: the 3D plane; "" = none
  std::string projectTileModel;  // object template: the projectile it fires; "" = none

  void Read(JsonFields& fields);
};

class PlaneData {
 public:
  float FireRateFactor = 10;    // seconds: plane, drones and guards fire every FireRateFactor / fireRate
  int MaxFireRate = 30;         // upper bound of a plane's fire rate during a run (lower bound 1)
  int MaxFireRange = 100;       // upper bound of its fire range
  int MaxDamage = 500;          // upper bound of its damage
  int MaxYear = INT_MAX;        // upper bound of its year
  std::vector<PlaneInfo> data;  // the models, ascending in level and year

  // The first model whose level equals `level`; an empty record (all 0, no names) when none.
  PlaneInfo GetPlaneInfo(int level) const;
  // The first model whose level equals `level`; when none, the model at position `planeLevel`
  // (the player's saved "PlaneLevel"). An invalid position logs an error and gives the empty record.
  PlaneInfo GetDataPlane(int level, int planeLevel) const;
  // The model of the highest position whose year is not above `year`; the first model when every
  // model is above it. An empty table logs an error and gives the empty record.
  PlaneInfo GetDataPlaneYear(float year) const;

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
