// Time and NotifyInfo: one reminder of the designers' notification asset (LocalNotifyData) or one
// push message turned into a local notification.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Api::Notifications {

// A span given in days, hours, minutes and seconds (each may be any whole number).
struct Time {
  int32_t days = 0;
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;

  std::chrono::seconds ToTimeSpan() const {
    return std::chrono::seconds(((int64_t(days) * 24 + hours) * 60 + minutes) * 60 + seconds);
  }
};

struct NotifyInfo {
  int32_t id = 0;                     // not used when sending
  std::string title;
  Time waitingTime;                   // delay before it fires
  Time repeatTime;                    // repeat interval; zero: fires once
  std::vector<std::string> contents;  // candidate bodies, one drawn at random per sending

  // The title is not empty or there is at least one body.
  bool IsNotNull() const { return !title.empty() || !contents.empty(); }
  // One of `contents`, uniformly at random (the game's random source); "" when there is none.
  std::string GetRandomContent() const;
};

}  // namespace Zelk::Api::Notifications
