/*
 * Forwards to the engine log; the relaxed flag read gives no ordering for other memory.
 */
#include "core/Logs.h"

#include "core/ZelkConfig.h"
#include "platform/log/Log.h"

namespace Zelk {

void Logs::Log(std::string_view message) {
  if (!ZelkConfig::LogEnable.load(std::memory_order_relaxed)) return;
  platform::Log::Info(message);
}

void Logs::LogError(std::string_view message) { platform::Log::Error(message); }

}  // namespace Zelk
