/*
 * Hands out the simulated SDKs behind the interfaces the services use. The host is looked up
 * afresh at each call and nothing is cached here, so the accessors follow a change of current
 * host. The simulated classes' headers are needed for the conversion to the interface pointers.
 */
#include "platform/sdk/ServiceSdks.h"

#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SimAnalyticsSdk.h"
#include "platform/sdk/SimAttributionSdk.h"
#include "platform/sdk/SimLocalNotificationsSdk.h"
#include "platform/sdk/SimPushMessagingSdk.h"
#include "platform/sdk/SimRemoteConfigSdk.h"

namespace platform {
namespace {

template <class Sim>
Sim* FromHost() {
  SdkHost* host = SdkHost::Current();
  return host ? &host->Get<Sim>() : nullptr;
}

}  // namespace

AnalyticsSdk* ServiceSdks::Analytics() { return FromHost<SimAnalyticsSdk>(); }
AttributionSdk* ServiceSdks::Attribution() { return FromHost<SimAttributionSdk>(); }
RemoteConfigSdk* ServiceSdks::RemoteConfig() { return FromHost<SimRemoteConfigSdk>(); }
PushMessagingSdk* ServiceSdks::PushMessaging() { return FromHost<SimPushMessagingSdk>(); }
LocalNotificationsSdk* ServiceSdks::LocalNotifications() { return FromHost<SimLocalNotificationsSdk>(); }

}  // namespace platform
