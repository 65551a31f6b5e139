// Pillar: one pillar of the end-of-run rows. Shots bring it down for the cash it drops; the first
// standing pillar the plane flies into ends the run and reports its row as the score.
#pragma once

#include <vector>

#include "gameplay/interactables/ADefender.h"

namespace Brinehold::Skyvolt {

class Pillar : public ADefender {
 public:
  platform::Handle<platform::GameObject> block;                  // the pillar's body; hidden when it breaks
  std::vector<platform::Handle<platform::GameObject>> cashGroup;  // cash shown on it; the first is shown
  platform::Handle<platform::GameObject> breakEffect;            // shown when it breaks
  int rowIndex = 0;           // row of the pillar, from 0 nearest the goal: the score it gives
  int starBonus = 3;          // not read
  bool customData = true;     // placed by hand: sets its own display at first run (the spawner clears it)
  bool showPercent = false;   // the health text reads "100%" until the first hit
  int colorIndex = 0;         // not read
  int cashGroupIndex = 0;     // not read

  // Base first run, then Preload(showPercent): a hand-placed pillar sets its display, one placed by
  // the spawner (customData false, already preloaded) gets its display back after the base redraw.
  void Start() override;
  // The health text shows "100%" when showPercent, else the health; the first cash object shows.
  void Preload(bool showPercentDisplay, int matColorIdx = 0, int cashGroupIdx = 0);
  void GetRowIndex(int value) { rowIndex = value; }
  // Only for a collector: interaction off, EndGame(true) on it, then OnGetHighScore(rowIndex).
  void OnInteract(IInteractable* other) override;
  // Pillar-impact sound, plain vibration, health -= dmg; the first hit to 0 or below breaks it and
  // drops its cash, once. The text then shows the number (no more "100%"), and the scale punches.
  void TakeHit(float dmg) override;
  // Interaction off, body hidden, break effect shown, "RemoveSelf" after 2 s.
  void OnDead() override;
  // Stops its animations, scale (1, 1, 1), punch by 0.1 over 0.2 s.
  void RunTakeHitAnim();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
