// Trap: the part of a saw obstacle that decides what touching it costs. Only the cog wheel takes
// anything: once, it lowers the plane's fire rate or damage by impactEffect. A trap is reached
// through its Saw (the collectable that the collector touches).
#pragma once

#include "gameplay/interactables/AInteractable.h"

namespace Brinehold::Skyvolt {

class ICollector;

enum class eSawPart { CogWheel = 0, Holder = 1 };
enum class eImpactType { FireRate = 0, Dmg = 1 };

class Trap : public AInteractable {
 public:
  eSawPart Part = eSawPart::Holder;             // only the cog wheel takes anything
  eImpactType impactType = eImpactType::FireRate;  // which stat it lowers
  float impactEffect = 0;                       // how much of it it takes
  int Rad = 0;                                  // not read
  bool IsImpacted = false;                      // it has taken its toll

  // Logs "impactType:<impactEffect>"; for a cog wheel not yet impacted: plain vibration, then
  // CollectFireRate(-impactEffect) or CollectDamage(-impactEffect). No knock-back, no sound; it stays.
  void OnCollected(ICollector* collector);
};

}  // namespace Brinehold::Skyvolt
