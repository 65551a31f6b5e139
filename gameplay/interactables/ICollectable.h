// ICollectable: something a collector takes by touching it.
#pragma once

namespace Brinehold::Skyvolt {

class ICollector;

class ICollectable {
 public:
  virtual ~ICollectable() = default;
  // The collector touched this object (right after OnInteract on the same contact). Never null.
  virtual void OnCollected(ICollector* collector) = 0;
};

}  // namespace Brinehold::Skyvolt
