// Logs: the framework's logging facade over the engine console (platform::Log).
// Information lines obey ZelkConfig::LogEnable; errors always print. Safe from any thread.
#pragma once

#include <string_view>

namespace Zelk {

class Logs {
 public:
  // Writes `message` to the information log, only while ZelkConfig::LogEnable is true.
  static void Log(std::string_view message);
  // Writes `message` to the error log, always.
  static void LogError(std::string_view message);
};

}  // namespace Zelk
