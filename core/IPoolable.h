// IPoolable: a component that takes part in the pool cycle. The registry looks for it on the
// pooled object itself (not on its children).
#pragma once

namespace Zelk {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  // The object was just handed out: already placed and enabled.
  virtual void OnSpawnCallback() = 0;
  // The object is being taken back: still enabled and in place.
  virtual void OnRecycleCallback() = 0;
};

}  // namespace Zelk
