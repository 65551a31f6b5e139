#include "core/ZelkConfig.h"

namespace Zelk {

// The platform is fixed at build time; the desktop build is neither phone platform.
bool ZelkConfig::IsEditor() { return false; }

bool ZelkConfig::IsAndroid() {
#if defined(__ANDROID__)
  return true;
#else
  return false;
#endif
}

bool ZelkConfig::IsIOS() {
#if defined(__APPLE__) && defined(__MACH__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return true;
#else
  return false;
#endif
}

}  // namespace Zelk
