#include "services/startup/Bootstrap.h"

#include "ads/AdsManager.h"
#include "core/Excutor.h"
#include "platform/device/Device.h"
#include "services/CloudMessaging.h"
#include "services/CloudStorage.h"
#include "services/InternetChecking.h"
#include "services/PushNotifications.h"
#include "services/RemoteConfig.h"
#include "services/SafeArea.h"
#include "services/Tracking.h"
#include "services/rating/RatePopup.h"

namespace Brinehold::Skyvolt {

void Bootstrap::Awake() {
  platform::Device::SetTargetFrameRate(TargetFrameRate);
  platform::Device::SetNeverSleep(true);
  // The network watch, then the scheduler, before the services: they hand their library callbacks
  // to the scheduler from other threads as soon as they start.
  if (auto* watch = Zelk::InternetChecking::Instance()) watch->Preload();
  if (auto* excutor = Zelk::Excutor::Instance()) excutor->Preload();
  PreloadServices();
}

void Bootstrap::Init() { PreloadServices(); }
void Bootstrap::AwakeApi() { PreloadServices(); }

void Bootstrap::PreloadServices() {
  if (preloadRemoteConfig)
    if (auto* remote = Zelk::RemoteConfig::Instance()) remote->Preload();
  // The local notifications are always there; push messaging, which turns its messages into local
  // notifications, comes after them.
  if (auto* notifications = Zelk::Api::Notifications::PushNotifications::Instance()) notifications->Preload();
  if (preloadCloudMessaging)
    if (auto* messaging = Zelk::Api::Notifications::CloudMessaging::Instance()) messaging->Preload();
  if (preloadCloudStorage)
    if (auto* storage = Zelk::CloudStorage::Instance()) storage->Preload();
  if (preloadAnalytics)
    if (auto* tracking = Zelk::Tracking::Instance()) tracking->Preload();
  if (preloadAds)
    if (auto* ads = Zelk::Api::Ads::AdsManager::Instance()) {
      ads->Preload();
      ConnectBanner();
    }
  if (preloadInAppReview) Zelk::RatePopup::Instance();  // made by its first Instance; kept for the process
}

void Bootstrap::ConnectBanner() {
  using Zelk::Api::Ads::AdsManager;
  SafeArea::SetBannerSource({[] {
                               AdsManager* ads = AdsManager::Initialized() ? AdsManager::Instance() : nullptr;
                               return ads ? ads->GetBannerHeight() : 0.0f;
                             },
                             [](std::function<void()> call) {
                               AdsManager* ads = AdsManager::Initialized() ? AdsManager::Instance() : nullptr;
                               return ads ? ads->SubscribeBannerHeightChanged(std::move(call)) : -1;
                             },
                             [](int token) {
                               if (AdsManager::Initialized()) AdsManager::Instance()->UnsubscribeBannerHeightChanged(token);
                             }});
}

}  // namespace Brinehold::Skyvolt
