/*
 * Drives the local-notification library through one pointer fetched at construction; when it is
 * null, the methods skip the library work. Init is a routine that must be run to its end before
 * the channel used by SendNoti is registered. Dispose undoes only the subscription, not
 * notifications already scheduled.
 */
#include "services/DesktopNotify.h"

#include <fmt/format.h>

#include "core/Logs.h"
#include "core/ZelkConfig.h"
#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/ServiceSdks.h"

namespace Zelk::Api::Notifications {

DesktopNotify::DesktopNotify() : sdk_(platform::ServiceSdks::LocalNotifications()) {}

DesktopNotify::~DesktopNotify() { Dispose(); }

platform::Routine DesktopNotify::Init(std::function<void()> callback) {
  if (sdk_) {
    sdk_->RequestPermission();
    while (sdk_->permissionStatus() == platform::NotificationPermission::Pending) co_await platform::NextFrame{};
    if (!sdk_->Initialize()) Logs::LogError("[Notifications] The notification centre failed to initialize");
    sdk_->RegisterChannel(ChannelId, "Default Channel", 4, "Generic notifications");
    // The handler captures nothing, so a call on the library's thread never touches this object.
    sdk_->SetReceivedHandler([](int id, const std::string& title, const std::string& body) {
      // On the library's thread: it only logs.
      if (ZelkConfig::LogEnable)
        Logs::Log(fmt::format("[Notifications] OnNotiReceived id={0}, title={1}, body={2}", id, title, body));
    });
    subscribed_ = true;
  }
  if (callback) callback();
}

void DesktopNotify::SendNoti(const std::string& title, const std::string& body, std::chrono::milliseconds waiting,
                             std::chrono::milliseconds repeat) {
  if (ZelkConfig::LogEnable)
    Logs::Log(fmt::format("[Notifications] Schedule after {0}s, repeat={1}s, title={2}", waiting.count() / 1000.0,
                          repeat.count() / 1000.0, title));
  if (!sdk_) return;
  platform::LocalNotification n;
  n.title = title;
  n.text = body;
  // Dividing by 1000.0 keeps fractions: 1500 ms becomes 1.5 s, where whole-number division would
  // give 1.
  n.fireAfterSeconds = waiting.count() / 1000.0;
  // A repeat of zero or less leaves the field at its default.
  if (repeat.count() > 0) n.repeatSeconds = repeat.count() / 1000.0;
  sdk_->SendNotification(n, ChannelId);
}

void DesktopNotify::CancelAll() {
  if (sdk_) sdk_->CancelAllNotifications();
}

// Can run twice, once by an explicit call and again from the destructor; the flag makes the second
// run do nothing. If Init never reached the subscription, the library's handler is left alone.
void DesktopNotify::Dispose() {
  if (sdk_ && subscribed_) sdk_->SetReceivedHandler({});
  subscribed_ = false;
}

}  // namespace Zelk::Api::Notifications
