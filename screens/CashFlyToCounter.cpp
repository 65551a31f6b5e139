/*
 * Sends coins from a collected note to the cash icon: OnEnable subscribes to the collected event,
 * and Fly projects its world position to the screen, converts both ends to canvas units and hands
 * them to ItemCollectEffect. The early returns leave flights_ unchanged, so it counts only flights
 * handed over.
 */
#include "screens/CashFlyToCounter.h"

#include "core/EventDispatcherExtension.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/ItemCollectEffect.h"

namespace Brinehold::Skyvolt {

void CashFlyToCounter::OnEnable() {
  Zelk::EventDispatcherExtension::AddListener<Cash::Collected>(
      this, [this](const Cash::Collected& e) { Fly(e); }, true);
}

void CashFlyToCounter::Fly(const Cash::Collected& e) {
  platform::Renderer* renderer = platform::Engine::Current().GetSystem<platform::Renderer>();
  if (!renderer || !renderer->backend().drawsPixels() || !ItemCollectEffect::Initialized()) return;
  platform::RectTransform* target = icon.get();
  platform::Camera* camera = platform::Camera::main();
  if (!target || !camera) return;
  const glm::vec3 seen = camera->WorldToScreenPoint(e.position);
  if (seen.z <= 0) return;   // behind the camera
  // The effect's coins live on the root canvas, one canvas unit per scale-factor pixels from its
  // bottom-left corner.
  platform::Canvas* canvas = target->rootCanvas();
  // Dividing pixels by the scale factor gives canvas units: at scale 2, a note seen at x 600
  // starts at 300. The 1e-3 floor prevents division by zero.
  const float scale = canvas ? std::max(canvas->scaleFactor(), 1e-3f) : 1.0f;
  const glm::vec2 to = target->screenCenter() / scale;
  ItemCollectEffect::Collect(glm::vec3(seen.x / scale, seen.y / scale, 0), glm::vec3(to, 0), nullptr, coins);
  ++flights_;
}

void CashFlyToCounter::RemapReferences(const platform::CloneMap& map) { icon = map.Remap(icon); }

}  // namespace Brinehold::Skyvolt
