/*
 * Reads the drone rows and finds one by its level field, not by its position in the list.
 */
#include "data/DroneData.h"

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {

void DroneInfo::Read(JsonFields& f) {
  f.Int("level", level);
  f.Float("damage", damage);
  f.Float("fireRate", fireRate);
  f.Float("fireRange", fireRange);
  f.String("model", model);
  f.String("avatar2D", avatar2D);
  f.String("projectTile", projectTile);
}

void DroneData::Read(JsonFields& f) {
  f.Array<DroneInfo>("data", data, [](JsonFields& e, DroneInfo& info) { info.Read(e); });
}

DroneInfo DroneData::GetDroneInfo(int level) const {
  for (const DroneInfo& info : data)
    if (info.level == level) return info;
  // The empty record has level 0 too, so that field alone can't tell it from a real level 0.
  return DroneInfo{};
}

}  // namespace Brinehold::Skyvolt
