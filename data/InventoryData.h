// InventoryData: the numbers of the inventory's rewarded plane unlocks.
#pragma once

namespace Brinehold::Skyvolt {

class JsonFields;

struct InventoryInfo {
  int yearReward = 0;        // years granted by one rewarded unlock step
  int adsNumber = 0;         // unlock steps shown as needed for one model ("Get {0}/{1}")
  int adsCount = 0;          // carried in the record; no component reads it
  int timeAdsCountDown = 0;  // minutes after which the rewarded-unlock counter would reset

  void Read(JsonFields& fields);
};

class InventoryData {
 public:
  InventoryInfo data;

  InventoryInfo GetInventoryData() const { return data; }

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
