// PushNotifications: the local reminders that bring the player back. Kept across scenes.
//
// What callers may rely on:
// - When created it readies the device's notification library (DesktopNotify::Init) and, the app
//   being in front, cancels what an earlier visit left scheduled or shown.
// - When the app leaves the foreground (loses focus or goes to the background), every entry of the designers' LocalNotifyData asset is scheduled, in
//   order, each with a body drawn at random from its contents; entries with neither title nor
//   contents are skipped. When it is back (focused and not in the background), every notification is
//   cancelled (also those already shown). Events that do not change whether the app is away
//   change nothing, so a departure schedules one set.
// - SendNoti(info) schedules one notification (nothing for an empty entry or before creation).
// Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "core/SingletonBehaviourDontDestroy.h"
#include "services/INotify.h"
#include "services/LocalNotifyData.h"
#include "services/NotifyInfo.h"

namespace Zelk::Api::Notifications {

class PushNotifications : public SingletonBehaviourDontDestroy<PushNotifications> {
 public:
  PushNotifications() = default;
  // A copy (from a template) gets its library when it is created, like the original.
  PushNotifications(const PushNotifications& other) : SingletonBehaviourDontDestroy<PushNotifications>(other) {}

  static void SendNoti(const NotifyInfo& info);

  // The library behind the service (tests may put their own in before the app leaves).
  void SetPlatform(std::unique_ptr<INotify> platform) { notifyPlatform = std::move(platform); }
  INotify* Platform() const { return notifyPlatform.get(); }

  void OnCreate() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  std::unique_ptr<INotify> notifyPlatform;
  void AwayChanged(bool wasAway);
  bool Away() const { return !hasFocus || paused; }

  bool hasFocus = true;
  bool paused = false;
  bool dataLoaded = false;
  std::optional<LocalNotifyData> notifyData;  // loaded at the first departure
};

}  // namespace Zelk::Api::Notifications
