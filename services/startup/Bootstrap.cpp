#include "services/startup/Bootstrap.h"

#include "core/Excutor.h"
#include "platform/device/Device.h"
#include "services/RemoteConfig.h"
#include "services/Tracking.h"

namespace Brinehold::Skyvolt {

void Bootstrap::Awake() {
  platform::Device::SetTargetFrameRate(TargetFrameRate);
  platform::Device::SetNeverSleep(true);
  // The scheduler comes before the services: they hand their library callbacks to it from other
  // threads as soon as they start.
  if (auto* excutor = Zelk::Excutor::Instance()) excutor->Preload();
  PreloadServices();
}

void Bootstrap::Init() { PreloadServices(); }
void Bootstrap::AwakeApi() { PreloadServices(); }

void Bootstrap::PreloadServices() {
  if (preloadRemoteConfig)
    if (auto* remote = Zelk::RemoteConfig::Instance()) remote->Preload();
  if (preloadAnalytics)
    if (auto* tracking = Zelk::Tracking::Instance()) tracking->Preload();
}

}  // namespace Brinehold::Skyvolt
