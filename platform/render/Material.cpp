/*
 * Looks a named float up without inserting it, so reading never changes floats().
 */
#include "platform/render/Material.h"

namespace platform {

float Material::GetFloat(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

}  // namespace platform
