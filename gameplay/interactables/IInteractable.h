// IInteractable: anything on the road that takes part in trigger contacts. A switched-off
// interactable takes no more contacts of any kind (that is how one-shot objects stay one-shot).
#pragma once

namespace Brinehold::Skyvolt {

class IInteractable {
 public:
  virtual ~IInteractable() = default;
  // A collector (or another object) touched this one; `other` may be null.
  virtual void OnInteract(IInteractable* other) = 0;
  virtual void EnableInteract() = 0;
  virtual void DisableInteract() = 0;
};

}  // namespace Brinehold::Skyvolt
