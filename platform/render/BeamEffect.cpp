/*
 * Pushes two ribbons along the same line into the frame's vertices, the glow first and the core
 * after it, and submits them as one blended item.
 */
#include "platform/render/BeamEffect.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {

void BeamEffect::OnEnable() {
  if (playOnAwake) playing_ = true;
}

glm::vec3 BeamEffect::endPoint() const {
  if (GameObject* t = target.get()) return t->transform().position();
  return transform().position() + transform().forward() * length;
}

void BeamEffect::Collect(RenderContext& context) {
  if (!playing_) return;
  glm::vec3 a = transform().position(), b = endPoint();
  if (glm::distance(a, b) < 1e-4f) return;
  // With the defaults the factor swings between 0.75 and 1.25, so a 0.3 m glow runs from 0.225 to
  // 0.375 m.
  float pulse = pulseFrequency > 0 ? 1 + pulseAmount * std::sin(glm::two_pi<float>() * pulseFrequency * Time::time()) : 1;
  // Must be read before the pushes, since it marks where the beam's vertices begin.
  uint32_t first = context.vertexCount();
  const std::vector<glm::vec3> points = {a, b};
  context.PushRibbon(points, {width * pulse, width * pulse}, {color.vec4(), color.vec4()});
  // The core ignores the pulse.
  context.PushRibbon(points, {width * 0.3f, width * 0.3f}, {coreColor.vec4(), coreColor.vec4()});
  DrawItem item = context.DynamicItem(first);
  item.lit = false;
  item.blend = true;
  item.depthWrite = false;
  item.kind = DrawKind::Line;
  item.objectId = gameObject().GetInstanceID();
  context.AddBlended(item, sortingOrder * 1000, (a + b) * 0.5f);
}

}  // namespace platform
