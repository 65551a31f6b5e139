// SimLocalNotificationsSdk: the desktop stand-in for the local-notification library. What the device
// would hold is kept in "notifications.json" in the data folder (memory only without one), rewritten
// after every change:
//   { "notifications": [ { "id": 1, "channel": "channel_id", "title": "...", "text": "...",
//       "fireAt": "2026-12-30T09:15:00+0100", "fireAfterSeconds": 3600, "repeatSeconds": 86400,
//       "shown": false }, ... ] }
// fireAt is the device's local date-time; "repeatSeconds" is absent for a one-off. `skyvolt
// notifications` prints the file. A notification whose delay runs out while the program runs is
// marked shown (a repeating one moves on to its next time) and raises the received event.
//
// Settings (section "notifications" of the SDK settings file):
//   "permission": answer of RequestPermission (default: after 0.1 s, granted; a failure is a refusal)
//   "init":       whether Initialize succeeds ("fail": "always" makes it fail; its delay is unused)
// With the permission refused nothing is stored: sending has no visible effect.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkHost;

class SimLocalNotificationsSdk : public LocalNotificationsSdk {
 public:
  struct Held {
    int id = 0;
    std::string channel;
    LocalNotification notification;
    std::string fireAt;  // local date-time text
    bool shown = false;
  };

  explicit SimLocalNotificationsSdk(SdkHost& host);

  void RequestPermission() override;
  NotificationPermission permissionStatus() const override;
  bool Initialize() override;
  void RegisterChannel(const std::string& id, const std::string& name, int importance,
                       const std::string& description) override;
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
  void CancelAllNotifications() override;
  void SetReceivedHandler(ReceivedHandler handler) override;

  std::vector<Held> held() const;
  std::string filePath() const { return path_; }

  // The JSON document of `held` (the file's content).
  static nlohmann::json ToJson(const std::vector<Held>& held);

 private:
  void Load();
  void Deliver(int id, long generation);
  void WriteFile();  // with mutex_ held

  SdkHost& host_;
  std::string path_;
  SdkFailurePlan permission_, init_;
  mutable std::mutex mutex_;
  NotificationPermission status_ = NotificationPermission::NotRequested;
  std::set<std::string> channels_;
  std::vector<Held> held_;
  int nextId_ = 1;
  long generation_ = 0;  // bumped by CancelAll so pending deliveries of cancelled ones do nothing
  ReceivedHandler handler_;
};

}  // namespace platform
