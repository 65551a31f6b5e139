/*
 * Passes push events from the library's thread to the main thread. OnCreate waits for the
 * analytics core, Subscribe then registers the two handlers, and each handler only schedules a
 * static step, so the handlers need no live component. Tokens end in UserData and messages in
 * PushNotifications.
 */
#include "services/CloudMessaging.h"

#include "core/Excutor.h"
#include "core/Logs.h"
#include "persistence/UserData.h"
#include "platform/sdk/ServiceSdks.h"
#include "services/PushNotifications.h"
#include "services/ZelkFirebaseCore.h"

namespace Zelk::Api::Notifications {

void CloudMessaging::OnCreate() {
  Excutor::Instance();
  // The core may call back after this component is gone; the handle then yields null and the
  // subscription is skipped.
  platform::Handle<CloudMessaging> self(this);
  if (ZelkFirebaseCore* core = ZelkFirebaseCore::Instance())
    core->InitModule([self] {
      if (CloudMessaging* messaging = self.get()) messaging->Subscribe();
    });
}

void CloudMessaging::Subscribe() {
  if (subscribed) return;
  platform::PushMessagingSdk* sdk = platform::ServiceSdks::PushMessaging();
  if (!sdk) {
    Logs::Log("[CloudMessaging] No push-messaging library in this build");
    return;
  }
  // Set only once a library was found, so a call without one does not block a later attempt, while
  // a second successful call cannot register the handlers twice.
  subscribed = true;
  // Both events come on the library's thread: the save and the notification library are the main
  // thread's, so everything goes through the scheduler.
  sdk->SubscribeTokenReceived([](const std::string& token) {
    // The token is captured by value because the task runs after this handler's reference may have
    // ended.
    Excutor::Schedule([token] { OnTokenReceived(token); });
  });
  sdk->SubscribeMessageReceived([](const platform::PushMessage& message) {
    Excutor::Schedule([message] { OnMessageReceived(message); });
  });
}

void CloudMessaging::OnTokenReceived(const std::string& token) {
  UserData::SetFCMToken(token);
  Logs::Log("[CloudMessaging] Received a registration token");
}

void CloudMessaging::OnMessageReceived(const platform::PushMessage& message) {
  NotifyInfo info;
  if (message.notification) {
    info.title = message.notification->title;
    info.contents.push_back(message.notification->body);
  } else {
    // A message without a notification part still gets one empty content, because front() below
    // needs an element.
    info.contents.push_back(std::string());
  }
  Logs::Log("[CloudMessaging] Received a message from: " + message.from + ", title=" + info.title +
            ", body=" + info.contents.front());
  PushNotifications::SendNoti(info);
}

}  // namespace Zelk::Api::Notifications
