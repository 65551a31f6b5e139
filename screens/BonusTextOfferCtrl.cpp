/*
 * Fades the parts through delayed tweens and keeps each one in tweens_. A tween works on a graphic
 * by reference, so OnDestroy kills them all before they can touch a part that is gone.
 */
#include "screens/BonusTextOfferCtrl.h"

#include "platform/tween/UiTweens.h"

namespace Brinehold::Skyvolt {

void BonusTextOfferCtrl::FadeEffect() {
  auto fade = [this](platform::Graphic* graphic) {
    if (graphic) tweens_.push_back(platform::DOFade(*graphic, 0, 0.2f).SetDelay(0.5f));
  };
  fade(icon.get());
  fade(bonusTxt.get());
  fade(nameTxt.get());
}

void BonusTextOfferCtrl::OnDestroy() {
  for (platform::Tween& t : tweens_) t.Kill();
  tweens_.clear();
}

void BonusTextOfferCtrl::RemapReferences(const platform::CloneMap& map) {
  icon = map.Remap(icon);
  bonusTxt = map.Remap(bonusTxt);
  nameTxt = map.Remap(nameTxt);
}

}  // namespace Brinehold::Skyvolt
