/*
 * Starts an endless tween that scrolls the belt's texture, and answers static queries for the
 * belt's position and speed that also work in a scene without a conveyor.
 */
#include "gameplay/Conveyor.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Brinehold::Skyvolt {

void Conveyor::Start() {
  platform::MeshRenderer* belt = mainRenderer.get();
  if (!belt || speed <= 0) return;
  // With a tiling of 4 and speed 10, s is 2 and a loop lasts 0.2 s, so the offset moves 10 per
  // second whatever the tiling.
  const float s = belt->material().mainTextureScale.x * 0.5f;
  if (s <= 0) return;
  platform::Handle<platform::MeshRenderer> target(belt);
  platform::Tweens::To<glm::vec2>(
      *belt, [target] { return target ? target->material().mainTextureOffset : glm::vec2(0); },
      [target](const glm::vec2& v) {
        if (target) target->material().mainTextureOffset = v;
      },
      glm::vec2(moveForward ? -s : s, 0), s / speed)
      .SetEase(platform::Ease::Linear)
      .SetLoops(-1, platform::LoopType::Incremental);
}

// Batteries ask through these rather than Instance(), which would make an empty conveyor at the
// road's centre in a scene that has none.
float Conveyor::BeltX() {
  Conveyor* c = Initialized() ? Instance() : platform::Object::FindObjectOfType<Conveyor>();
  return c ? c->transform().position().x : 0.0f;
}

float Conveyor::BeltSpeed() {
  Conveyor* c = Initialized() ? Instance() : platform::Object::FindObjectOfType<Conveyor>();
  // A conveyor whose speed is zero or negative reports the default too, so callers get a positive
  // speed.
  return c && c->speed > 0 ? c->speed : DefaultSpeed;
}

void Conveyor::RemapReferences(const platform::CloneMap& map) {
  mainRenderer = map.Remap(mainRenderer);
  endPoint = map.Remap(endPoint);
}

}  // namespace Brinehold::Skyvolt
