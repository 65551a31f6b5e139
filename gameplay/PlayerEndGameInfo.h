// PlayerEndGameInfo: the statistics of one run, handed to the end-of-run screen.
#pragma once

#include <cstdint>

namespace Brinehold::Skyvolt {

struct PlayerEndGameInfo {
  uint64_t CashCollected = 0;       // cash the run's pickups paid (income included; not money tables), before the summary's dial
  uint64_t CashWorth = 0;           // the same pickups' own values, before income (RunIncome)
  int32_t TotalBulletSpawn = 0;     // plane shots fired this run
  bool CanShowBulletOffer = false;  // carried along; nothing in the run sets it
};

}  // namespace Brinehold::Skyvolt
