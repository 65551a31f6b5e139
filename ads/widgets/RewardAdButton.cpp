/*
 * Keeps a button's clickable state in step with whether a rewarded video is loaded. Awake()
 * connects the clicks; Start() subscribes to load events and sets the first state. After that,
 * load events turn the button on and a click that finds no video turns it off.
 */
#include "ads/widgets/RewardAdButton.h"

#include "ads/AdsManager.h"
#include "core/Logs.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/panels/NoticeText.h"

namespace Zelk::Api::Ads {

void RewardAdButton::Awake() {
  if (!button) button = GetComponent<platform::Button>();
  if (button) button->onClick.AddListener([this] { TurnOffIfAdNotReady(); });
  if (disableMask) disableMask->onClick.AddListener([this] { ShowNoticeAdNotReady(); });
}

void RewardAdButton::Start() {
  if (AdsManager::Initialized()) {
    AdsManager* ads = AdsManager::Instance();
    platform::Handle<RewardAdButton> self(this);
    // Subscribed before HasRewardVideo() is asked, since asking can start a load whose event would
    // otherwise be missed.
    subscription_ = ads->SubscribeRewardVideoAvailable([self] {
      if (self) self->TurnOnInteractable();
    });
    if (ads->HasRewardVideo()) {
      TurnOnInteractable();
      return;
    }
  } else {
    Logs::Log("Ads is not initialize. You should preload ads first.");
  }
  // Reached both when no video is loaded and when there is no ads manager.
  if (autoTurnOffAtFirst) TurnOffInteractable();
}

// Token 0 means no subscription, as when Start() found no manager.
void RewardAdButton::OnDestroy() {
  if (subscription_ && AdsManager::Initialized())
    if (AdsManager* ads = AdsManager::Instance()) ads->UnsubscribeRewardVideoAvailable(subscription_);
  subscription_ = 0;
}

void RewardAdButton::TurnOnInteractable() {
  // An inactive button ignores the load event, and nothing here repeats it on activation.
  if (!gameObject().activeInHierarchy()) return;
  if (button) button->interactable = true;
  if (disableMask) disableMask->gameObject().SetActive(false);
}

void RewardAdButton::TurnOffInteractable() {
  if (!gameObject().activeInHierarchy()) return;
  if (button) button->interactable = false;
  if (disableMask) disableMask->gameObject().SetActive(true);
  // TurnOnInteractable() does not touch the arrow, so turning the button on again leaves it
  // hidden.
  if (arrowImg) arrowImg->gameObject().SetActive(false);
}

void RewardAdButton::TurnOffIfAdNotReady() {
  AdsManager* ads = AdsManager::Initialized() ? AdsManager::Instance() : nullptr;
  // A missing manager counts as no video.
  if (!ads || !ads->HasRewardVideo()) TurnOffInteractable();
}

void RewardAdButton::ShowNoticeAdNotReady() {
  if (auto* notice = Brinehold::Skyvolt::NoticeText::Instance()) notice->ShowNotice("AD NOT AVAILABLE!", false);
}

void RewardAdButton::RemapReferences(const platform::CloneMap& map) {
  disableMask = map.Remap(disableMask);
  arrowImg = map.Remap(arrowImg);
  button = map.Remap(button);
}

}  // namespace Zelk::Api::Ads
