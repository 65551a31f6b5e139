/*
 * Simulates push messaging with one token registration and a list of scripted messages read in the
 * constructor. The first token handler starts the registration and the first message handler
 * starts the script, so nothing is delivered before someone subscribes. Handlers are copied or
 * taken out under mutex_ and called after it is released, which lets them subscribe again from
 * inside a call.
 */
#include "platform/sdk/SimPushMessagingSdk.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"

namespace platform {
namespace {

std::optional<SimPushMessagingSdk::Scripted> ReadMessage(const nlohmann::json& j, const std::string& where,
                                                         const SdkSettings& settings) {
  if (!j.is_object()) {
    settings.ReportProblem(where, "expected an object with at, from, title and body; left out");
    return std::nullopt;
  }
  SimPushMessagingSdk::Scripted s;
  auto at = j.find("at");
  // The type is tested before get<double>, which throws on a value that is not a number.
  if (at == j.end() || !at->is_number() || !std::isfinite(at->get<double>()) || at->get<double>() < 0) {
    settings.ReportProblem(where + ".at", "expected the seconds after start (a number >= 0); left out");
    return std::nullopt;
  }
  s.at = at->get<double>();
  // A missing key counts as success and keeps the default in out; only a wrong type fails, and
  // that drops the whole message.
  auto text = [&](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) {
      settings.ReportProblem(where + "." + key, "expected a text; left out");
      return false;
    }
    out = it->get<std::string>();
    return true;
  };
  s.message.from = "sim-sender";
  PushMessage::Notification n;
  if (!text("from", s.message.from) || !text("title", n.title) || !text("body", n.body) ||
      !text("channel", n.channelId))
    return std::nullopt;
  // A channel alone does not make a notification: {"at": 30, "channel": "x"} stays a data-only
  // message.
  if (j.contains("title") || j.contains("body")) s.message.notification = n;
  return s;
}

}  // namespace

SimPushMessagingSdk::SimPushMessagingSdk(SdkHost& host) : host_(host) {
  const SdkSettings& settings = host.settings();
  SdkBehaviour registration;
  registration.delay = 0.4;
  token_ = SdkFailurePlan(settings.Behaviour("push", "token", registration));
  const nlohmann::json& section = settings.Section("push");
  if (!section.is_object() || !section.contains("messages")) return;
  const nlohmann::json& list = section["messages"];
  if (!list.is_array()) {
    settings.ReportProblem("push.messages", "expected a list of messages; none are delivered");
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i)
    if (auto s = ReadMessage(list[i], fmt::format("push.messages[{}]", i), settings)) scripted_.push_back(*s);
}

void SimPushMessagingSdk::SubscribeTokenReceived(std::function<void(const std::string& token)> handler) {
  if (!handler) return;
  std::lock_guard lock(mutex_);
  // Once the token is known, a late subscriber gets it through its own posted call and is not
  // added to the list.
  if (!registeredToken_.empty()) {
    host_.Post(0, [handler, t = registeredToken_] { handler(t); });
    return;
  }
  tokenHandlers_.push_back(std::move(handler));
  // registering_ is not cleared again, so there is at most one registration; handlers that arrive
  // meanwhile wait in the list.
  if (registering_) return;
  registering_ = true;
  const bool fails = token_.NextCallFails();
  host_.Post(token_.behaviour().delay, [this, fails] {
    if (fails) {
      Log::Error(fmt::format("[PushSDK] registration failed: {}; no token", token_.behaviour().error));
      return;
    }
    std::vector<std::function<void(const std::string&)>> handlers;
    std::string t;
    {
      // Storing the token and emptying the list under one lock means a new subscriber is either in
      // the list or sees the token, so it is neither missed nor called twice.
      std::lock_guard lock(mutex_);
      registeredToken_ = "sim-registration-token-0001";
      t = registeredToken_;
      handlers.swap(tokenHandlers_);
    }
    for (auto& h : handlers) h(t);
  });
}

void SimPushMessagingSdk::SubscribeMessageReceived(std::function<void(const PushMessage& message)> handler) {
  if (!handler) return;
  std::lock_guard lock(mutex_);
  messageHandlers_.push_back(std::move(handler));
  if (scriptStarted_) return;
  scriptStarted_ = true;
  for (const Scripted& s : scripted_) {
    // Turns a time since start into a delay: "at" 30 gives 18 when the clock shows 12, and a
    // negative number when that time has passed.
    host_.Post(s.at - host_.now(), [this, message = s.message] {
      std::vector<std::function<void(const PushMessage&)>> handlers;
      {
        std::lock_guard lock(mutex_);
        // The list is read at delivery, so a handler added after the script began still gets the
        // messages that are due later.
        handlers = messageHandlers_;
      }
      Log::Info(fmt::format("[PushSDK] message from {} delivered", message.from));
      for (auto& h : handlers) h(message);
    });
  }
}

}  // namespace platform
