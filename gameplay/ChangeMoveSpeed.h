// ChangeMoveSpeed: a speed zone on the road. A speed-up zone (Speed > 0) multiplies the forward
// speed by Speed for affectTime seconds; a slow-down zone (Speed < 0) divides it by -Speed until the
// collector that took it leaves the zone. Either fires once; Speed 0 does nothing. Its surface
// scrolls (texture offset -2 per second along v) so the player sees the zone move.
#pragma once

#include "gameplay/interactables/ACollectable.h"
#include "platform/engine/Object.h"
#include "platform/render/MeshRenderer.h"

namespace Brinehold::Skyvolt {

class ChangeMoveSpeed : public ACollectable {
 public:
  static constexpr float ScrollDistance = 5;   // texture offset travelled per scroll loop
  static constexpr float ScrollTime = 2.5f;    // seconds per scroll loop

  int Speed = 0;                                  // > 0 speed-up factor, < 0 slow-down divisor, 0 none
  float affectTime = 1;                           // seconds a speed-up lasts
  platform::Handle<platform::MeshRenderer> mesh;  // the zone's surface, whose texture scrolls
  bool isTriggered = false;                       // the zone has fired
  platform::Handle<platform::Component> collector;  // the collector inside a slow-down zone

  void Start() override;
  void Update() override;
  void OnCollected(ICollector* collector) override;
  void OnTriggerExit(platform::Collider& other) override;
  // Undoes the zone's change exactly (raises the opposite speed change).
  void RemoveSpeedImpact();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  float scrolled_ = 0;  // seconds of scrolling so far
};

}  // namespace Brinehold::Skyvolt
