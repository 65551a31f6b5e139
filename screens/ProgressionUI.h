// ProgressionUI: the level strip. Below level 4 the cells read 1, 2, 3, ...; from level 4 the
// current level is the third cell, with the two before it and the coming ones after. Passed levels
// are blue, the current yellow, the coming black; the current cell shows its special reward.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "screens/ElementProgressionUI.h"

namespace Brinehold::Skyvolt {

class ProgressionUI : public platform::Component {
 public:
  std::shared_ptr<platform::Sprite> blackImg, blueImg, yellowImg;  // coming, passed, current
  platform::Color blackColor = platform::Color::Hex(0x2b2f3a);     // tints of the same three
  platform::Color blueColor = platform::Color::Hex(0x2f80ed);
  platform::Color yellowColor = platform::Color::Hex(0xffc107);
  std::vector<platform::Handle<ElementProgressionUI>> allElement;   // left to right
  bool showSpecialImg = true;

  void Start() override { InitData(); }
  void InitData();
  // The reward picture of `level` on `element` (only with showSpecialImg and a picture for it).
  void ShowReward(ElementProgressionUI& element, long long level);
  // The level number cell i (1-based) shows for the player's level L (clamped to 1 or more).
  static long long CellLevel(long long L, int i);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
