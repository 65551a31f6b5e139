/*
 * Reads the scheduled notifications from a JSON file, builds one text line per entry and prints
 * the lines sorted by fire time. A missing file counts as an empty schedule and gives 0. A file
 * that does not parse or has no notifications array gives 1.
 */
#include "app/NotificationsCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace skyvolt_app {

int RunNotificationsCommand(const std::string& dataDir, std::ostream& out, std::ostream& err) {
  const std::string path = (std::filesystem::path(dataDir) / "notifications.json").string();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    out << "No notifications are scheduled (" << path << " does not exist yet).\n";
    return 0;
  }
  std::ifstream in(path, std::ios::binary);
  // With exceptions turned off, bad JSON gives a discarded value, which the next check catches; a
  // file that could not be opened ends there too.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("notifications") || !doc["notifications"].is_array()) {
    err << "skyvolt: " << path << ": not a list of scheduled notifications\n";
    return 1;
  }
  struct Line {
    std::string fireAt, text;
  };
  std::vector<Line> lines;
  for (const nlohmann::json& n : doc["notifications"]) {
    if (!n.is_object()) continue;
    auto text = [&](const char* key) { return n.contains(key) && n[key].is_string() ? n[key].get<std::string>() : ""; };
    std::string repeat = "once";
    if (n.contains("repeatSeconds") && n["repeatSeconds"].is_number())
      repeat = fmt::format("every {} s", n["repeatSeconds"].get<double>());
    std::string shown = n.value("shown", false) ? ", shown" : "";
    lines.push_back({text("fireAt"), fmt::format("{}  {} | {} ({}{})", text("fireAt"), text("title"), text("text"),
                                                 repeat, shown)});
  }
  // Entries with equal fireAt text keep their file order; one without a fireAt has empty text and
  // comes first.
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.fireAt < b.fireAt; });
  if (lines.empty()) out << "No notifications are scheduled.\n";
  for (const Line& l : lines) out << l.text << '\n';
  return 0;
}

}  // namespace skyvolt_app
