// INotify: the device's local-notification library as the notification service uses it. The
// desktop build implements it with DesktopNotify.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/engine/Routine.h"

namespace Zelk::Api::Notifications {

class INotify {
 public:
  virtual ~INotify() = default;
  // A routine (run it on a component) that gets the library ready and then runs `callback`.
  virtual platform::Routine Init(std::function<void()> callback) = 0;
  // Schedules one notification `waiting` from now, repeating every `repeat` when that is above 0.
  virtual void SendNoti(const std::string& title, const std::string& body, std::chrono::milliseconds waiting,
                        std::chrono::milliseconds repeat) = 0;
  virtual void CancelAll() = 0;
  // Lets go of the library (unsubscribes from its events).
  virtual void Dispose() = 0;
};

}  // namespace Zelk::Api::Notifications
