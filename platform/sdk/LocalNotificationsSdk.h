// LocalNotificationsSdk: what the game asks of the device's local-notification library: the
// permission request, the notification centre, channels, scheduling, cancelling, and the event of a
// notification that fires while the app runs. The desktop build puts SimLocalNotificationsSdk behind
// it; the game reaches it through ServiceSdks::LocalNotifications().
//
// The fire time is given as a delay from now: the library turns it into the device's local
// date-time, so game code never reads the wall clock.
//
// What callers may rely on:
// - RequestPermission answers later (permissionStatus() stays Pending until then).
// - A notification sent before a channel of that identifier is registered is not shown.
// - The received-while-running event comes on the SDK's own thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

struct LocalNotification {
  std::string title;
  std::string text;
  double fireAfterSeconds = 0;               // from now; 0 fires at once
  std::optional<double> repeatSeconds;       // repeat interval; none: fires once
};

class LocalNotificationsSdk {
 public:
  using ReceivedHandler = std::function<void(int id, const std::string& title, const std::string& text)>;

  virtual ~LocalNotificationsSdk() = default;

  virtual void RequestPermission() = 0;
  virtual NotificationPermission permissionStatus() const = 0;
  // Initialises the notification centre; false when it fails.
  virtual bool Initialize() = 0;
  virtual void RegisterChannel(const std::string& id, const std::string& name, int importance,
                               const std::string& description) = 0;
  // Schedules one notification on `channelId`; returns its identifier (0 when it was not taken).
  virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
  // Removes every scheduled notification and every one already shown.
  virtual void CancelAllNotifications() = 0;
  // One handler at a time; an empty handler unsubscribes.
  virtual void SetReceivedHandler(ReceivedHandler handler) = 0;
};

}  // namespace platform
