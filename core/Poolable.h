// Poolable: the scene-component base of pooled objects (shots), with both pool callbacks empty.
// An object carrying one is always tracked by the registry and returns to a pool when recycled.
#pragma once

#include "core/IPoolable.h"
#include "platform/engine/Component.h"

namespace Zelk {

class Poolable : public platform::Component, public IPoolable {
 public:
  void OnRecycleCallback() override {}
  void OnSpawnCallback() override {}
};

}  // namespace Zelk
