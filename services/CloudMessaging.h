// CloudMessaging: remote push messages. Once the analytics library is usable (ZelkFirebaseCore) it
// subscribes to the push-messaging library's two events; each answer is handed to the main thread:
// - a registration token is stored as "FCMToken" in the secure store (the token is never logged);
// - a message that arrives while the app runs is logged (sender, title, body) and posted at once as
//   a local notification through PushNotifications (title, the body as its only content, no repeat).
// Kept across scenes. Main thread, except the library's events, which only schedule.
#pragma once

#include "core/SingletonBehaviourDontDestroy.h"
#include "platform/sdk/PushMessagingSdk.h"

namespace Zelk::Api::Notifications {

class CloudMessaging : public SingletonBehaviourDontDestroy<CloudMessaging> {
 public:
  void OnCreate() override;

  // The main-thread steps (public for tests).
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const platform::PushMessage& message);

 private:
  void Subscribe();
  bool subscribed = false;
};

}  // namespace Zelk::Api::Notifications
