/*
 * Holds scheduled notifications in memory, mirrors them to a JSON file and delivers them through
 * timed host callbacks. A send needs a registered channel and a granted permission; it stores an
 * entry and posts Deliver, which marks the entry shown, calls the received handler and posts
 * itself again for a repeating one. Cancelling empties the list and raises generation_, which
 * makes callbacks posted earlier return without effect. mutex_ guards the shared state, and the
 * handler is called only after it is released.
 */
#include "platform/sdk/SimLocalNotificationsSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"

namespace platform {
namespace {

// The device's local date-time `seconds` from now (the library's own clock, not the game's).
std::string LocalTimeAfter(double seconds) {
  // A sum with fractional seconds would not be a system_clock time point, which to_time_t needs,
  // hence the cast to the clock's own ticks.
  auto when = std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                      std::chrono::duration<double>(seconds));
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  // localtime_r fills the caller's own struct, where localtime would use a buffer shared between
  // threads.
  localtime_r(&t, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

}  // namespace

SimLocalNotificationsSdk::SimLocalNotificationsSdk(SdkHost& host) : host_(host) {
  if (!host.dataDir().empty()) path_ = (std::filesystem::path(host.dataDir()) / "notifications.json").string();
  SdkBehaviour quick;
  quick.delay = 0.1;
  permission_ = SdkFailurePlan(host.settings().Behaviour("notifications", "permission", quick));
  init_ = SdkFailurePlan(host.settings().Behaviour("notifications", "init", quick));
  Load();
}

void SimLocalNotificationsSdk::Load() {
  // What an earlier run left scheduled is still on the device until the game cancels it.
  std::error_code ec;
  // A missing file is the normal first run and gives no error line.
  if (path_.empty() || !std::filesystem::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("notifications") || !doc["notifications"].is_array()) {
    Log::Error(fmt::format("{}: not a list of scheduled notifications; starting with none", path_));
    return;
  }
  for (const nlohmann::json& j : doc["notifications"]) {
    try {
      // The entry is built completely before it is stored, so a missing key or a wrong type throws
      // and drops this entry alone, leaving nextId_ untouched.
      Held h;
      h.id = j.at("id").get<int>();
      h.channel = j.at("channel").get<std::string>();
      h.notification.title = j.at("title").get<std::string>();
      h.notification.text = j.at("text").get<std::string>();
      h.notification.fireAfterSeconds = j.at("fireAfterSeconds").get<double>();
      if (j.contains("repeatSeconds")) h.notification.repeatSeconds = j["repeatSeconds"].get<double>();
      h.fireAt = j.at("fireAt").get<std::string>();
      h.shown = j.value("shown", false);
      // Keeps new ids clear of loaded ones: after ids 3 and 7 the next is 8.
      nextId_ = std::max(nextId_, h.id + 1);
      held_.push_back(std::move(h));
    } catch (const std::exception& e) {
      Log::Error(fmt::format("{}: a scheduled notification cannot be read ({}); it is left out", path_, e.what()));
    }
  }
}

void SimLocalNotificationsSdk::RequestPermission() {
  {
    std::lock_guard lock(mutex_);
    // A request made while one is pending is ignored and uses up no answer of the plan. A request
    // after an answer sets Pending again, and until the new answer arrives SendNotification
    // returns 0.
    if (status_ == NotificationPermission::Pending) return;
    status_ = NotificationPermission::Pending;
  }
  const bool refused = permission_.NextCallFails();
  host_.Post(permission_.behaviour().delay, [this, refused] {
    std::lock_guard lock(mutex_);
    status_ = refused ? NotificationPermission::Denied : NotificationPermission::Allowed;
    if (refused) Log::Info(fmt::format("[NotificationsSDK] permission refused ({})", permission_.behaviour().error));
  });
}

NotificationPermission SimLocalNotificationsSdk::permissionStatus() const {
  std::lock_guard lock(mutex_);
  return status_;
}

bool SimLocalNotificationsSdk::Initialize() { return !init_.NextCallFails(); }

void SimLocalNotificationsSdk::RegisterChannel(const std::string& id, const std::string&, int, const std::string&) {
  std::lock_guard lock(mutex_);
  // Only the id is kept, since SendNotification checks nothing else; registering an id twice
  // changes nothing.
  channels_.insert(id);
}

// Returns the new id, which is at least 1, or 0 when nothing was stored. An unknown channel is
// logged, while a missing permission is silent.
int SimLocalNotificationsSdk::SendNotification(const LocalNotification& notification, const std::string& channelId) {
  std::lock_guard lock(mutex_);
  if (!channels_.count(channelId)) {
    Log::Error(fmt::format("[NotificationsSDK] no channel \"{}\" is registered; the notification is not shown",
                           channelId));
    return 0;
  }
  if (status_ != NotificationPermission::Allowed) return 0;
  Held h;
  h.id = nextId_++;
  h.channel = channelId;
  h.notification = notification;
  h.fireAt = LocalTimeAfter(notification.fireAfterSeconds);
  held_.push_back(h);
  WriteFile();
  // The callback carries the current generation. If it was posted with 0 and a cancel has since
  // made it 1, Deliver returns at once.
  const long generation = generation_;
  host_.Post(notification.fireAfterSeconds, [this, id = h.id, generation] { Deliver(id, generation); });
  return h.id;
}

void SimLocalNotificationsSdk::Deliver(int id, long generation) {
  // The handler and texts are copied under the lock and used after it, so a handler may call back
  // into this class, for example to send again, without a deadlock.
  ReceivedHandler handler;
  std::string title, text;
  {
    std::lock_guard lock(mutex_);
    if (generation != generation_) return;
    auto it = std::find_if(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; });
    if (it == held_.end()) return;
    it->shown = true;
    title = it->notification.title;
    text = it->notification.text;
    // Zero or a negative interval ends the chain as a one-off does. With fireAfterSeconds 3600 and
    // repeatSeconds 86400, the first delivery comes after an hour and later ones a day apart. The
    // generation is passed on unchanged, so a cancel also stops the repeats.
    if (it->notification.repeatSeconds && *it->notification.repeatSeconds > 0) {
      it->fireAt = LocalTimeAfter(*it->notification.repeatSeconds);
      host_.Post(*it->notification.repeatSeconds, [this, id, generation] { Deliver(id, generation); });
    }
    WriteFile();
    handler = handler_;
  }
  if (handler) handler(id, title, text);
}

void SimLocalNotificationsSdk::CancelAllNotifications() {
  std::lock_guard lock(mutex_);
  ++generation_;
  // nextId_ is not reset, so an id handed out before the cancel does not come back for a later
  // notification in this run.
  held_.clear();
  WriteFile();
}

void SimLocalNotificationsSdk::SetReceivedHandler(ReceivedHandler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

std::vector<SimLocalNotificationsSdk::Held> SimLocalNotificationsSdk::held() const {
  std::lock_guard lock(mutex_);
  return held_;
}

nlohmann::json SimLocalNotificationsSdk::ToJson(const std::vector<Held>& held) {
  nlohmann::json list = nlohmann::json::array();
  for (const Held& h : held) {
    nlohmann::json j;
    j["id"] = h.id;
    j["channel"] = h.channel;
    j["title"] = h.notification.title;
    j["text"] = h.notification.text;
    j["fireAt"] = h.fireAt;
    j["fireAfterSeconds"] = h.notification.fireAfterSeconds;
    // Load tells a one-off by the missing key, so no null or zero is written for it.
    if (h.notification.repeatSeconds) j["repeatSeconds"] = *h.notification.repeatSeconds;
    j["shown"] = h.shown;
    list.push_back(std::move(j));
  }
  return nlohmann::json{{"notifications", list}};
}

void SimLocalNotificationsSdk::WriteFile() {
  if (path_.empty()) return;
  // Written beside and renamed over, so a reader never sees half a file.
  const std::string temp = path_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc | std::ios::binary);
    // The replace handler swaps invalid UTF-8 in a title or text for the replacement character;
    // the default handler would throw here. The enclosing block closes the stream before the
    // rename.
    out << ToJson(held_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
      Log::Error(fmt::format("{}: cannot write the scheduled notifications", temp));
      return;
    }
  }
  std::error_code ec;
  // If the rename fails, the error is logged and the list in memory stays as it is.
  std::filesystem::rename(temp, path_, ec);
  if (ec) Log::Error(fmt::format("{}: cannot write the scheduled notifications ({})", path_, ec.message()));
}

}  // namespace platform
