// UpgradeRegion: the designers' frame around a row of upgrade gates (bin, curtain and its handle).
// It carries its fields for the layouts; it has no behaviour of its own.
#pragma once

#include "gameplay/interactables/AInteractable.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

class UpgradeRegion : public AInteractable {
 public:
  platform::Handle<platform::GameObject> binContainer, curtain, curtainDrager, curtainDragerSlot;  // transforms
  int currentGate = 0;       // index of the gate in use
  int collectedToTal = 0;    // energy collected
  float curtainStep = 0;     // fraction of the curtain per unit of energy
  float curtainScale = 1;    // curtain scale; default 1

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
