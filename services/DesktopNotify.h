// DesktopNotify: INotify over the local-notification library of this build
// (platform::ServiceSdks::LocalNotifications(); on the desktop the simulated one, whose scheduled
// notifications are in notifications.json in the data folder).
//
// Init: asks for the notification permission and waits, one frame at a time, for the answer;
// initialises the notification centre (a failure is logged and the set-up goes on); registers the
// channel "channel_id" ("Default Channel", importance 4, "Generic notifications"); subscribes to
// notifications that fire while the app runs (logged when the log switch is on); runs the callback.
// A refused permission or a failed centre still ends in the callback; sending then shows nothing.
// Without a library every operation does nothing (Init still runs the callback).
#pragma once

#include "services/INotify.h"

namespace platform {
class LocalNotificationsSdk;
}

namespace Zelk::Api::Notifications {

class DesktopNotify : public INotify {
 public:
  static constexpr const char* ChannelId = "channel_id";

  DesktopNotify();
  ~DesktopNotify() override;

  platform::Routine Init(std::function<void()> callback) override;
  void SendNoti(const std::string& title, const std::string& body, std::chrono::milliseconds waiting,
                std::chrono::milliseconds repeat) override;
  void CancelAll() override;
  void Dispose() override;

 private:
  platform::LocalNotificationsSdk* sdk_;
  bool subscribed_ = false;
};

}  // namespace Zelk::Api::Notifications
