// Saw_Axix: a spinning blade across the road. Flying into it knocks the plane back and costs it
// `damage` years, once.
#pragma once

#include "gameplay/interactables/ACollectable.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

class Saw_Axix : public ACollectable {
 public:
  float damage = 0;       // years taken
  float rotateSpeed = 1;  // seconds per turn of the blade
  platform::Handle<platform::GameObject> saw;  // the blade

  // The blade turns to local (-360, 0, 0) every rotateSpeed seconds, linear, forever.
  void Start() override;
  // Once: BeDefense, CollectYear(-damage), obstacle-impact sound, interaction off.
  void OnCollected(ICollector* collector) override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
