/*
 * Enables the popup with the given sprite and fades its background in two steps; Close only
 * disables the object, and the next Open kills any fade left on the background.
 */
#include "screens/UnlockItemPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace Brinehold::Skyvolt {

UnlockItemPopup::UnlockItemPopup(const UnlockItemPopup& other)
    : Component(other), itemAvt(other.itemAvt), auraImg(other.auraImg), background(other.background) {}

void UnlockItemPopup::RemapReferences(const platform::CloneMap& map) {
  itemAvt = map.Remap(itemAvt);
  auraImg = map.Remap(auraImg);
  background = map.Remap(background);
}

void UnlockItemPopup::Open(std::shared_ptr<platform::Sprite> rewardAvatar) {
  gameObject().SetActive(true);
  if (platform::Image* img = itemAvt.get()) img->sprite = std::move(rewardAvatar);
  if (platform::Image* back = background.get()) {
    // Must come before the alpha is read and zeroed, or an earlier fade could go on writing to it.
    platform::Tweens::Kill(*back);
    const float own = back->color.a;
    back->color.a = 0;
    platform::Sequence fade = platform::Tweens::Sequence();
    // From 0 to the alpha just read in 0.1 s, then to 0.78 in 1 s: 1.1 s in all.
    fade.Append(platform::DOFade(*back, own, 0.1f));
    fade.Append(platform::DOFade(*back, kDarkAlpha, 1.0f));
    fade.SetTarget(*back);
    fade.SetUpdate(true);
  }
}

void UnlockItemPopup::Close() { gameObject().SetActive(false); }

}  // namespace Brinehold::Skyvolt
