// UpgradeGateItem: a gate with a mask that fills as energy arrives; once the mask is used up the
// closed look gives way to the open one. Taking it does nothing by itself.
#pragma once

#include <vector>

#include "gameplay/interactables/ACollectable.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

class UpgradeGateItem : public ACollectable {
 public:
  int maskValue = 5;                                         // energy still needed; default 5
  platform::Handle<platform::GameObject> disableMask;        // closed look
  platform::Handle<platform::GameObject> enableMask;         // open look
  std::vector<platform::Handle<platform::GameObject>> icons;  // what the gate gives, as pictures

  void OnCollected(ICollector* collector) override {}
  // Lowers the mask by `value` while it is above 0; at 0 or below the open look shows.
  void DecreaseMask(int value);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
