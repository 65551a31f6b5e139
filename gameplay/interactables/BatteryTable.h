// BatteryTable: a table closed by a mask of energy. Delivered batteries lower the mask; once it is
// used up the table opens, and the plane group flying through it takes its years and stars.
// Shots on it only make the impact sound and vibration.
#pragma once

#include <vector>

#include "gameplay/EventDefine.h"
#include "gameplay/interactables/ADefenderGate.h"
#include "gameplay/interactables/ICollectable.h"
#include "platform/render/SpriteRenderer.h"

namespace Brinehold::Skyvolt {

class BatteryTable : public ADefenderGate, public ICollectable {
 public:
  int maskValue = 6;                                       // energy still needed to open it
  platform::Handle<platform::GameObject> disableMask;      // closed look
  platform::Handle<platform::GameObject> enableMask;       // open look
  platform::Handle<platform::GameObject> collectVfx;       // effect when taken; may be empty
  platform::Handle<platform::GameObject> yearRewardTag;    // the reward label; hidden when taken
  std::vector<platform::Handle<platform::SpriteRenderer>> icons;  // the next plane model's icon
  int yearReward = 0;                                      // years given
  int starBonus = 0;                                       // stars given (leaderboard score)
  platform::Handle<platform::TextMesh> yearRewardTxt;      // "{0} Year"
  int halfMaskValue = -1;                                  // not read
  int totalValue = 0;                                      // not read

  int MaskValue() const { return maskValue; }

  // Listens for plane progression (icons), shows the icon of the model after the current one and
  // the reward text.
  void Start() override;
  // Icons show the model after the one of `nextYear`.
  void UpdateIcon(EventDefine::OnInitPlaneProgression e);
  // While the mask is above 0 it falls by v; the table opens when it reaches 0 or below.
  void DecreaseMask(int v);
  // Impact sound and plain vibration only.
  void TakeHit(float dmg) override;
  // Only an open table and only the plane group: its group (parent) is spent, stars and years are
  // given, the table removes itself after 1 s.
  void OnCollected(ICollector* collector) override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void ShowIconOfModelAfter(float year);
};

}  // namespace Brinehold::Skyvolt
