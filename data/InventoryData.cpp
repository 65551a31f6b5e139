/*
 * Fills the single record from the nested object "data"; if that is missing or no object, the
 * defaults stay.
 */
#include "data/InventoryData.h"

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {

void InventoryInfo::Read(JsonFields& f) {
  f.Int("yearReward", yearReward);
  f.Int("adsNumber", adsNumber);
  f.Int("adsCount", adsCount);
  f.Int("timeAdsCountDown", timeAdsCountDown);
}

void InventoryData::Read(JsonFields& f) {
  f.Object("data", [this](JsonFields& e) { data.Read(e); });
}

}  // namespace Brinehold::Skyvolt
