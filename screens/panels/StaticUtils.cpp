/*
 * Holds the non-template half of the shared helpers: the error line SafeFormat writes from its
 * catch block, the removal of a transform's children, and English ordinals. None of them keeps
 * state between calls.
 */
#include "screens/panels/StaticUtils.h"

#include <vector>

#include "core/Logs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

void StaticUtils::LogFormatError(std::string_view key, const char* what) {
  Zelk::Logs::LogError("[StaticUtils] cannot format \"" + std::string(key) + "\": " + what);
}

platform::Transform& StaticUtils::Clear(platform::Transform& transform) {
  // Collected first: the children stay in place until the end of the frame anyway.
  std::vector<platform::GameObject*> children;
  for (size_t i = 0; i < transform.childCount(); ++i) children.push_back(&transform.GetChild(i)->gameObject());
  for (platform::GameObject* child : children) platform::Object::Destroy(child);
  return transform;
}

std::string StaticUtils::Ordinal(long long number) {
  std::string suffix = "th";
  if (number > 0) {
    // 112 leaves 12 and keeps "th", while 122 leaves 22 and goes on to "nd". Zero and negative
    // numbers never get here, so the remainders are not negative.
    long long lastTwo = number % 100;
    if (lastTwo < 11 || lastTwo > 13) {
      switch (number % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
      }
    }
  }
  return std::to_string(number) + suffix;
}

}  // namespace Brinehold::Skyvolt
