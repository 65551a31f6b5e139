// ADefender: a road object with health that shots hit. The base hit rule: health falls by the
// damage; the first hit that brings it to 0 or below clamps it to 0, marks the defender dead, runs
// OnDead and drops its cash, once. Every hit plays the impact sound and the plain vibration and
// punches the object's scale.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "gameplay/interactables/AInteractable.h"
#include "gameplay/interactables/IDenfender.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TextMesh.h"

namespace Brinehold::Skyvolt {

class ADefender : public AInteractable, public IDenfender {
 public:
  float health = 0;                                 // current health; default 0
  uint64_t cashBonus = 0;                           // cash its death drops; 0 = none
  platform::Handle<platform::TextMesh> healthText;  // value text; may be empty
  platform::Handle<platform::GameObject> cashModel; // template of the dropped cash pickup; may be empty
  bool Dead = false;                                // set once OnDead has run
  glm::vec3 originScale{1.0f};                      // local scale at first run; punches start from it

  float Health() const override { return health; }
  // A value's whole part, truncated toward zero, as the texts and the cash show it. A value beyond
  // what a 64-bit count holds (a level file may set one) reads as the nearest end of that range,
  // and NaN as 0.
  static long long WholePart(float value);
  bool IsDead() const override { return health <= 0; }
  // First run: remembers the scale, then draws the value.
  void Start() override;
  // Shows the health truncated to an integer (when the text is set).
  virtual void UpdateVisual();
  void SetHealth(float h) override;
  virtual void SetCashBonus(uint64_t value);
  void StartDefense() override {}
  void EndDefense() override {}
  void TakeHit(float dmg) override;
  // Scale punch of a hit: back to originScale, then (0.1, 0.1, 0.1) over 0.2 s.
  virtual void PunchTakeHit();
  void OnDead() override {}
  // A copy of cashModel at the scene root, 2 m above, carrying cashBonus, jumps down to this spot.
  // Nothing without a template or with a zero bonus.
  virtual void DropCash();

 protected:
  // Takes `dmg` off the health, which never reads below 0; the first time it reaches 0 the
  // defender dies (OnDead, then DropCash). Then redraws. The sound and the hit animation are the
  // caller's.
  void ApplyDamage(float dmg);
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
