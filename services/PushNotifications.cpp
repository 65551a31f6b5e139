#include "services/PushNotifications.h"

#include "core/Logs.h"
#include "services/DesktopNotify.h"

namespace Zelk::Api::Notifications {

void PushNotifications::OnCreate() {
  notifyPlatform = std::make_unique<DesktopNotify>();
  Logs::Log("[Notifications] Initializing...");
  // The app is in front when it starts: what an earlier visit left scheduled or shown goes, as on
  // every return (the engine sends no focus event for the first arrival).
  StartCoroutine(notifyPlatform->Init([this] {
    Logs::Log("[Notifications] Init successfully");
    if (!Away()) {
      Logs::Log("[Notifications] Cancel all on focus.");
      notifyPlatform->CancelAll();
    }
  }));
}

void PushNotifications::SendNoti(const NotifyInfo& info) {
  PushNotifications* self = Instance();
  if (!self || !self->notifyPlatform || !info.IsNotNull()) return;
  self->notifyPlatform->SendNoti(info.title, info.GetRandomContent(), info.waitingTime.ToTimeSpan(),
                                 info.repeatTime.ToTimeSpan());
}

void PushNotifications::OnApplicationFocus(bool focused) {
  const bool wasAway = Away();
  hasFocus = focused;
  AwayChanged(wasAway);
}

void PushNotifications::OnApplicationPause(bool isPaused) {
  const bool wasAway = Away();
  paused = isPaused;
  AwayChanged(wasAway);
}

void PushNotifications::AwayChanged(bool wasAway) {
  if (Away() == wasAway) return;
  if (Away()) {
    // Read once: a missing or broken asset is reported at the first departure, not at every one.
    if (!dataLoaded) {
      dataLoaded = true;
      notifyData = LocalNotifyData::Load();
    }
    if (!notifyData) return;
    for (const NotifyInfo& info : notifyData->data) SendNoti(info);
  } else {
    Logs::Log("[Notifications] Cancel all on focus.");
    if (notifyPlatform) notifyPlatform->CancelAll();
  }
}

void PushNotifications::OnDestroy() {
  if (notifyPlatform) notifyPlatform->Dispose();
  SingletonBehaviourDontDestroy<PushNotifications>::OnDestroy();
}

}  // namespace Zelk::Api::Notifications
