#include "core/ZelkConfig.h"

#include "platform/device/Device.h"

namespace Zelk {

bool ZelkConfig::IsEditor() { return platform::Device::isEditor(); }
// The editor counts for the platform it builds for; we have no editor, so these are the players.
bool ZelkConfig::IsAndroid() { return platform::Device::isAndroid(); }
bool ZelkConfig::IsIOS() { return platform::Device::isIOS(); }

}  // namespace Zelk
