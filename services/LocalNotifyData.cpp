/*
 * Turns the reminder asset's JSON into NotifyInfo entries in list order. Load reads the document
 * and passes it to FromJson, which gives ReadEntry one list element at a time; ReadEntry uses
 * ReadTime for both spans. The two readers report a bad field by throwing its description, and
 * FromJson catches that per element, so a bad entry costs only itself.
 */
#include "services/LocalNotifyData.h"

#include <fmt/format.h>

#include "core/Logs.h"
#include "platform/resources/Resources.h"

namespace Zelk::Api::Notifications {
namespace {

// Reads one entry; a problem is thrown as its text.
Time ReadTime(const nlohmann::json& j, const char* field) {
  // Units that are absent keep their zero: {"hours": 4} becomes 4 hours, which ToTimeSpan turns
  // into 14400 seconds.
  Time t;
  // The const operator[] of the JSON library needs an existing key, so contains must come first.
  if (!j.contains(field)) return t;
  const nlohmann::json& v = j[field];
  if (!v.is_object()) throw std::runtime_error(fmt::format("{}: expected an object with days, hours, minutes, seconds", field));
  for (auto [name, target] : {std::pair{"days", &t.days}, std::pair{"hours", &t.hours},
                              std::pair{"minutes", &t.minutes}, std::pair{"seconds", &t.seconds}}) {
    if (!v.contains(name)) continue;
    const nlohmann::json& n = v[name];
    // The range is tested on the 64-bit value before it is narrowed: 100000 passes, 100001 does
    // not. The type test stands first because get would throw its own message on a text.
    if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > 100000)
      throw std::runtime_error(fmt::format("{}.{}: expected a whole number from 0 to 100000", field, name));
    *target = n.get<int32_t>();
  }
  return t;
}

NotifyInfo ReadEntry(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("expected an object with title, waitingTime, repeatTime and contents");
  NotifyInfo info;
  if (j.contains("id")) {
    if (!j["id"].is_number_integer()) throw std::runtime_error("id: expected a whole number");
    info.id = j["id"].get<int32_t>();
  }
  if (j.contains("title")) {
    if (!j["title"].is_string()) throw std::runtime_error("title: expected a text");
    info.title = j["title"].get<std::string>();
  }
  info.waitingTime = ReadTime(j, "waitingTime");
  info.repeatTime = ReadTime(j, "repeatTime");
  if (j.contains("contents")) {
    const nlohmann::json& c = j["contents"];
    if (!c.is_array()) throw std::runtime_error("contents: expected a list of texts");
    for (const nlohmann::json& body : c) {
      // One body that is no text drops the whole entry, with the bodies already read.
      if (!body.is_string()) throw std::runtime_error("contents: expected a list of texts");
      info.contents.push_back(body.get<std::string>());
    }
  }
  return info;
}

}  // namespace

LocalNotifyData LocalNotifyData::FromJson(const nlohmann::json& doc, const std::string& file) {
  LocalNotifyData out;
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array()) {
    Logs::LogError(fmt::format("[Notifications] {}: expected an object with a list \"data\"; no reminders", file));
    return out;
  }
  const nlohmann::json& list = doc["data"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    try {
      // A throw skips the push_back, so the index in the error line counts the source list, not
      // out.data.
      out.data.push_back(ReadEntry(list[i]));
    } catch (const std::exception& e) {
      Logs::LogError(fmt::format("[Notifications] {}: data[{}]: {}; that reminder is left out", file, i, e.what()));
    }
  }
  return out;
}

std::optional<LocalNotifyData> LocalNotifyData::Load() {
  const std::string path = std::string(Folder) + "/" + FileName;
  platform::Resources::LoadError error;
  std::optional<nlohmann::json> doc = platform::Resources::LoadJsonFrom(platform::Resources::Root(), path, &error);
  if (!doc) {
    if (error.kind == platform::Resources::LoadError::Kind::Missing)
      Logs::LogError("File not found at Resources/" + path);
    else
      Logs::LogError("[Notifications] " + error.message + "; no reminders");
    return std::nullopt;
  }
  // A readable document of the wrong shape therefore gives an empty list, not nullopt.
  return FromJson(*doc, platform::Resources::FileName(path));
}

}  // namespace Zelk::Api::Notifications
