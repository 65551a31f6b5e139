// HealthGauge: a guard's health seen dropping. Over its head a bar whose red part is the health
// left (of the most it has had) and whose pale part behind shows what the last hits took, then
// slides down to it a moment later; the health number punches at each loss. The defender hands
// it every health it shows (ADefender::UpdateVisual), so nothing runs per frame. Decorative: it
// changes nothing the game reads.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class HealthGauge : public platform::Component {
 public:
  platform::Handle<platform::GameObject> fill;    // scaled along x from its left end: the health left
  platform::Handle<platform::GameObject> lost;    // the same behind it, catching up after a loss
  platform::Handle<platform::GameObject> number;  // the health text, punched at each loss (may be empty)
  float lostDelay = 0.25f;   // seconds the pale part waits before it slides
  float lostTime = 0.3f;     // seconds it slides

  // The health shown now; the first call and any rise set the bar at once.
  void Show(float health);
  float share() const { return share_; }   // 0..1: the red part's length
  float full() const { return full_; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  float full_ = 0, last_ = -1, share_ = 1;
};

}  // namespace Brinehold::Skyvolt
