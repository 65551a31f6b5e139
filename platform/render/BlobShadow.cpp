#include "platform/render/BlobShadow.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace platform {

void BlobShadow::Collect(RenderContext& context) {
  const glm::vec3 p = transform().position();
  const float height = p.y - groundHeight;
  if (height < -0.5f || fadeHeight <= 0) return;   // sunk below the ground: nothing to anchor
  const float fade = 1 - std::clamp(height / fadeHeight, 0.0f, 1.0f);
  const glm::vec3 s = glm::abs(transform().lossyScale());
  // Raised a little over the ground so the road's own surface never hides it.
  const glm::vec3 centre(p.x + offset.x, groundHeight + 0.03f, p.z + offset.y);
  context.AddGroundShadow(centre, 0.5f * size * glm::vec2(s.x, s.z) * (0.6f + 0.4f * fade), opacity * fade);
}

bool BlobShadow::BoundingSphere(glm::vec3& centre, float& radius) const {
  const glm::vec3 p = transform().position();
  const glm::vec3 s = glm::abs(transform().lossyScale());
  centre = glm::vec3(p.x + offset.x, groundHeight, p.z + offset.y);
  radius = 0.5f * glm::length(size * glm::vec2(s.x, s.z));
  return true;
}

}  // namespace platform
