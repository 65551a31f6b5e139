/*
 * Turns a model by drawing it again each frame from a moved viewpoint; the model itself is not
 * rotated. LateUpdate advances angle, then Redraw turns it into a view direction and swaps the
 * image's sprite.
 */
#include "screens/ModelView.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Brinehold::Skyvolt {

// angle is not copied, so a clone starts its turn from 0.
ModelView::ModelView(const ModelView& other)
    : Component(other), model(other.model), degreesPerSecond(other.degreesPerSecond) {}

void ModelView::RemapReferences(const platform::CloneMap& map) { model = map.Remap(model); }

void ModelView::LateUpdate() {
  angle = std::fmod(angle + degreesPerSecond * platform::Time::unscaledDeltaTime(), 360.0f);
  Redraw();
}

void ModelView::Redraw() {
  platform::GameObject* anchor = model.get();
  platform::Image* image = GetComponent<platform::Image>();
  if (!anchor || !image || anchor->transform().childCount() == 0) return;
  platform::Renderer* renderer = platform::Engine::Current().GetSystem<platform::Renderer>();
  // Leaving before the sprite is touched keeps the picture already shown.
  if (!renderer || !renderer->backend().drawsPixels()) return;
  // Angle 0 views from (0, 0.75, 1.6) and 90 from (1.6, 0.75, 0): the height stays fixed.
  const float a = glm::radians(angle);
  // From the front quarter, a little above, going round.
  const glm::vec3 view(std::sin(a) * 1.6f, 0.75f, std::cos(a) * 1.6f);
  if (auto texture = renderer->RenderToTexture(*anchor, kSize, view)) image->sprite = platform::Sprite::FromTexture(texture);
}

}  // namespace Brinehold::Skyvolt
