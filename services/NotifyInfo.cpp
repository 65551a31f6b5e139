/*
 * Draws one body at random for a reminder; a drawn index outside the list falls back to the first
 * body.
 */
#include "services/NotifyInfo.h"

#include "platform/engine/Random.h"

namespace Zelk::Api::Notifications {

std::string NotifyInfo::GetRandomContent() const {
  if (contents.empty()) return {};
  int index = platform::Random::Range(0, static_cast<int>(contents.size()));
  if (index < 0 || index >= static_cast<int>(contents.size())) index = 0;
  return contents[index];
}

}  // namespace Zelk::Api::Notifications
