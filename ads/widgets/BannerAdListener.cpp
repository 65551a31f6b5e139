/*
 * Sizes a layout rectangle to the banner. Start() subscribes to height changes, finds the
 * rectangle and scale, then applies the current height once; later changes arrive through the
 * subscription until OnDestroy() ends it.
 */
#include "ads/widgets/BannerAdListener.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "core/Logs.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Zelk::Api::Ads {

void BannerAdListener::Start() {
  // The handle is tested before use, so a notification after this component is gone does nothing.
  platform::Handle<BannerAdListener> self(this);
  if (AdsManager* ads = AdsManager::Instance())
    subscription_ = ads->SubscribeBannerHeightChanged([self] {
      if (self) self->OnBannerHeightChanged();
    });
  if (!myRect) myRect = GetComponent<platform::RectTransform>();
  if (auto* image = GetComponent<platform::Image>()) image->color = platform::Color(1, 1, 1, 1);
  // A reference height of 1920 gives 1.5, so a banner height of 100 becomes 150 units.
  if (auto* canvas = GetComponentInParent<platform::Canvas>()) heightRatio = canvas->referenceResolution.y / 1280.0f;
  // Must follow the two lookups above, since it uses both the rectangle and the ratio.
  OnBannerHeightChanged();
}

void BannerAdListener::OnDestroy() {
  if (subscription_ && AdsManager::Initialized())
    if (AdsManager* ads = AdsManager::Instance()) ads->UnsubscribeBannerHeightChanged(subscription_);
  subscription_ = 0;
}

void BannerAdListener::OnBannerHeightChanged() {
  AdsManager* ads = AdsManager::Initialized() ? AdsManager::Instance() : nullptr;
  // Without an ads manager the height is 0 and the element collapses.
  const float height = ads ? ads->GetBannerHeight() : 0;
  Logs::Log(fmt::format("OnBannerHeightChanged height={}", height));
  if (myRect) myRect->sizeDelta = {myRect->sizeDelta.x, height * heightRatio};
}

void BannerAdListener::RemapReferences(const platform::CloneMap& map) { myRect = map.Remap(myRect); }

}  // namespace Zelk::Api::Ads
