/*
 * Loads the plane models and stat bounds from JSON and finds a model by level number or by year.
 * The lookups return copies, so a caller can change its record without touching the table. The
 * year lookup and the positional fallback rely on the models standing in ascending order, which
 * loading does not enforce.
 */
#include "data/PlaneData.h"

#include "data/JsonFields.h"
#include "platform/log/Log.h"

namespace Brinehold::Skyvolt {

void PlaneInfo::Read(JsonFields& f) {
  f.Int("level", level);
  f.Float("year", year);
  f.Float("damage", damage);
  f.Float("fireRate", fireRate);
  f.Float("fireRange", fireRange);
  f.String("icon2D", icon2D);
  f.String("model3D", model3D);
  f.String("projectTileModel", projectTileModel);
}

void PlaneData::Read(JsonFields& f) {
  using Need = JsonFields::Need;
  f.Float("FireRateFactor", FireRateFactor, Need::Optional);
  f.Int("MaxFireRate", MaxFireRate, Need::Optional);
  f.Int("MaxFireRange", MaxFireRange, Need::Optional);
  f.Int("MaxDamage", MaxDamage, Need::Optional);
  f.Int("MaxYear", MaxYear, Need::Optional);
  f.Array<PlaneInfo>("data", data, [](JsonFields& e, PlaneInfo& info) { info.Read(e); });
}

PlaneInfo PlaneData::GetPlaneInfo(int level) const {
  for (const PlaneInfo& info : data)
    if (info.level == level) return info;
  return PlaneInfo{};
}

PlaneInfo PlaneData::GetDataPlane(int level, int planeLevel) const {
  for (const PlaneInfo& info : data)
    if (info.level == level) return info;
  // The fallback is the player's own model, so the next-model bar at the last model shows the current one.
  if (planeLevel < 0 || static_cast<std::size_t>(planeLevel) >= data.size()) {
    platform::Log::Error("[PlaneData] PlaneLevel " + std::to_string(planeLevel) +
                         " is not a plane model (the catalogue has " + std::to_string(data.size()) + ")");
    return PlaneInfo{};
  }
  return data[static_cast<std::size_t>(planeLevel)];
}

// With base years 1900, 1920 and 1940, the year 1930 skips 1940 and gives the 1920 model; 1890 is
// below them all and gives the first.
PlaneInfo PlaneData::GetDataPlaneYear(float year) const {
  if (data.empty()) {
    platform::Log::Error("[PlaneData] no plane models in the catalogue");
    return PlaneInfo{};
  }
  // The index is unsigned, so it is compared with 0 before being lowered; the body sees size - 1
  // down to 0.
  for (std::size_t i = data.size(); i-- > 0;)
    if (data[i].year <= year) return data[i];
  return data.front();
}

}  // namespace Brinehold::Skyvolt
