/*
 * Counts every state except NotReachable as online, asking the device on each call.
 */
#include "core/Networker.h"

#include "platform/device/Device.h"

namespace Zelk {

bool Networker::IsInternetAvaiable() {
  return platform::Device::internetReachability() != platform::NetworkReachability::NotReachable;
}

}  // namespace Zelk
