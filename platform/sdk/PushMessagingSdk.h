// PushMessagingSdk: what the game asks of the push-messaging service's client: the device's
// registration token and the messages that arrive while the app runs. The desktop build puts
// SimPushMessagingSdk behind it; the game reaches it through ServiceSdks::PushMessaging().
//
// What callers may rely on: both events are raised on the SDK's own thread, never inside the
// subscribing call; a handler subscribed later still gets the token (the library keeps it).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
    std::string channelId;  // Android channel the sender asked for; may be empty
  };
  std::string from;                          // sender
  std::optional<Notification> notification;  // absent for a data-only message
};

class PushMessagingSdk {
 public:
  virtual ~PushMessagingSdk() = default;
  virtual void SubscribeTokenReceived(std::function<void(const std::string& token)> handler) = 0;
  virtual void SubscribeMessageReceived(std::function<void(const PushMessage& message)> handler) = 0;
};

}  // namespace platform
