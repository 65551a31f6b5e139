// SimPushMessagingSdk: the desktop stand-in for the push-messaging service. It hands out a
// registration token and delivers the messages the SDK settings file scripts.
//
// Settings (section "push" of the SDK settings file):
//   "token":    answer of the registration (default: after 0.4 s, never fails; a failure logs one
//               error line and no token is delivered)
//   "messages": [ { "at": 30, "from": "news", "title": "Hello", "body": "Come back" }, ... ]
//               each delivered "at" seconds of SDK clock after start (at once when that time has
//               passed when the game subscribes); without "title" and "body" the message has no
//               notification part (a data-only message). A malformed entry gives one error line
//               naming it and is left out.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/sdk/PushMessagingSdk.h"
#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkHost;

class SimPushMessagingSdk : public PushMessagingSdk {
 public:
  struct Scripted {
    double at = 0;  // seconds of SDK clock since start
    PushMessage message;
  };

  explicit SimPushMessagingSdk(SdkHost& host);

  void SubscribeTokenReceived(std::function<void(const std::string& token)> handler) override;
  void SubscribeMessageReceived(std::function<void(const PushMessage& message)> handler) override;

  const std::vector<Scripted>& scripted() const { return scripted_; }

 private:
  SdkHost& host_;
  SdkFailurePlan token_;
  std::vector<Scripted> scripted_;
  std::mutex mutex_;
  bool registering_ = false;
  std::string registeredToken_;  // once registered
  std::vector<std::function<void(const std::string&)>> tokenHandlers_;
  bool scriptStarted_ = false;
  std::vector<std::function<void(const PushMessage&)>> messageHandlers_;
};

}  // namespace platform
