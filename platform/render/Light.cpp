/*
 * Enabled lights sit in a shared list, joined and left through the enable callbacks; its front is
 * the main light.
 */
#include "platform/render/Light.h"

#include "platform/render/EnabledList.h"

namespace platform {

Light* Light::main() {
  auto lights = EnabledList<Light>::Items();
  return lights.empty() ? nullptr : lights.front();
}
void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

}  // namespace platform
