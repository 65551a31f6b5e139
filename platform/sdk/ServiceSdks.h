// ServiceSdks: where the game's services find the client libraries of the outside services
// (analytics, attribution, remote configuration, push messaging, local notifications). On the
// desktop these are the simulated SDKs of the current engine's SdkHost; an Android build would
// return the real libraries' bindings here instead.
//
// Each accessor returns nullptr when the current engine has no SdkHost (a bare test engine, a tool):
// the services then run without that back-end and say so in their information log. Main thread.
#pragma once

namespace platform {

class AnalyticsSdk;
class AttributionSdk;
class RemoteConfigSdk;
class PushMessagingSdk;
class LocalNotificationsSdk;

class ServiceSdks {
 public:
  static AnalyticsSdk* Analytics();
  static AttributionSdk* Attribution();
  static RemoteConfigSdk* RemoteConfig();
  static PushMessagingSdk* PushMessaging();
  static LocalNotificationsSdk* LocalNotifications();
};

}  // namespace platform
