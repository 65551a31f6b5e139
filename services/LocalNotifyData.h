// LocalNotifyData: the designers' reminders, an asset at "LocalNotifyData/LocalNotifyData"
// (resources/LocalNotifyData/LocalNotifyData.json), in the order entered:
//   { "data": [ { "id": 1, "title": "Your plane is waiting",
//                 "waitingTime": { "days": 0, "hours": 4, "minutes": 0, "seconds": 0 },
//                 "repeatTime":  { "days": 1 },
//                 "contents": [ "Body one", "Body two" ] }, ... ] }
// Every field is optional (texts "", times zero, no contents).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/NotifyInfo.h"

namespace Zelk::Api::Notifications {

class LocalNotifyData {
 public:
  static constexpr const char* Folder = "LocalNotifyData";
  static constexpr const char* FileName = "LocalNotifyData";

  std::vector<NotifyInfo> data;

  // Loads the asset. Missing: the error line "File not found at Resources/LocalNotifyData/
  // LocalNotifyData" and nullopt. Malformed file: one error line naming the file and the problem,
  // and nullopt. A malformed entry: one error line naming it; it is left out, the others load.
  static std::optional<LocalNotifyData> Load();
  // The same from a parsed document; `file` names it in the lines.
  static LocalNotifyData FromJson(const nlohmann::json& doc, const std::string& file);
};

}  // namespace Zelk::Api::Notifications
