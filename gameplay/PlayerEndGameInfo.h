// PlayerEndGameInfo: the statistics of one run, handed to the end-of-run screen.
#pragma once

#include <cstdint>

namespace Brinehold::Skyvolt {

struct PlayerEndGameInfo {
  uint64_t CashCollected = 0;       // cash picked up this run (pickups only, not money tables), before multipliers
  int32_t TotalBulletSpawn = 0;     // plane shots fired this run
  bool CanShowBulletOffer = false;  // carried along; nothing in the run sets it
};

}  // namespace Brinehold::Skyvolt
