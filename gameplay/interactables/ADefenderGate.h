// ADefenderGate: the upgrade tables. Their health is the value they show: a hit adds to it
// (a sum of exactly 0 becomes 1, so a table never shows a dead 0 after a hit) and they never die.
// A negative value shows the red look, zero or more the green one.
#pragma once

#include "gameplay/interactables/ADefender.h"

namespace Brinehold::Skyvolt {

class ADefenderGate : public ADefender {
 public:
  platform::Handle<platform::GameObject> redTable;      // negative look; may be empty
  platform::Handle<platform::GameObject> greenTable;    // positive look; may be empty
  platform::Handle<platform::GameObject> redVfx;        // effect shown when a red table is taken
  platform::Handle<platform::GameObject> greenVfx;      // effect shown when a green table is taken
  platform::Handle<platform::TextMesh> healthTextRed;   // value text on the red look; may be empty

  // Red look below 0, green at 0 and above; value texts read "+N" above 0, else "N".
  void UpdateVisual() override;
  // The table rule: impact sound, plain vibration, health += dmg (exact 0 becomes 1), redraw, punch.
  void TakeHit(float dmg) override;
  void OnDead() override {}
  // Folds the shown look flat over 0.2 s and switches its effect on.
  virtual void PlayInteractVfx();

  // The value text of a table: "+N" above 0, otherwise N (truncated toward zero).
  static std::string ValueText(float value);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
