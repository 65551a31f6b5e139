/*
 * Turns a dependency status number into its name through a fixed table: 0 gives "Available", while
 * 8 or -1 lies outside it and gives "Status 8" or "Status -1".
 */
#include "platform/sdk/AnalyticsSdk.h"

namespace platform {

std::string AnalyticsSdk::DependencyStatusName(int status) {
  static const char* const names[] = {"Available",          "UnavailableDisabled", "UnavailableInvalid",
                                      "UnavailableMissing", "UnavailablePermission", "UnavailableUpdaterequired",
                                      "UnavailableUpdating", "UnavailableOther"};
  if (status >= 0 && status < static_cast<int>(std::size(names))) return names[status];
  return "Status " + std::to_string(status);
}

}  // namespace platform
