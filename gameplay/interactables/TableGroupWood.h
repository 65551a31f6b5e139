// TableGroupWood: tables behind a breakable wooden barrier. Until the barrier breaks only the wood
// can be touched and shot; breaking it opens the tables' box, and when the wood group itself stands
// in a live group, its first child (the freed table) joins that group.
#pragma once

#include "gameplay/interactables/AInteractable.h"

namespace Brinehold::Skyvolt {

class TableGroupWood : public AInteractable {
 public:
  platform::Handle<platform::BoxCollider> tableBox;  // box of the tables behind the wood
  platform::Handle<platform::BoxCollider> woodBox;   // box of the barrier

  // tableBox off, woodBox on.
  void Start() override;
  // Called when the barrier breaks.
  void SetBox();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
