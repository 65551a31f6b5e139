// ElementProgressionUI: one cell of the level strip: a background, the level number and, for a
// level with a special reward, the reward's picture in place of the number (pulsing).
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

class ElementProgressionUI : public platform::Component {
 public:
  platform::Handle<platform::Image> backgroundImg;
  platform::Handle<platform::Image> rewardAds;   // special reward picture, hidden until used
  platform::Handle<platform::Text> lvTxt;

  void InitData(std::shared_ptr<platform::Sprite> bg, long long lv, platform::Color tint = platform::Color::White());
  // Shows `img` in rewardAds and hides the number.
  void InitRewardAds(std::shared_ptr<platform::Sprite> img);
  // The background pulses to 1.1 and back, 0.5 s each way, until the cell goes.
  void ScaleImg();
  void OnDestroy() override;

  bool pulsing() const { return pulse_.IsActive(); }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Tween pulse_;
};

}  // namespace Brinehold::Skyvolt
