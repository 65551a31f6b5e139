/*
 * Finds a plane's picture in three steps: the one already painted under the level's name, a fresh
 * render of the 3D template, then the 2D icon. The result is null when the plane has no icon2D
 * either.
 */
#include "screens/PlaneIcons.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/PictureRegistry.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Templates.h"

namespace Brinehold::Skyvolt {

std::shared_ptr<platform::Sprite> PlaneIcons::IconOf(const PlaneInfo& plane) {
  const std::string name = "Models/Plane_" + std::to_string(plane.level);
  if (!plane.model3D.empty() && platform::Engine::HasCurrent()) {
    if (platform::PictureRegistry::IsPainted(name)) return platform::PictureRegistry::Get(name);
    platform::Renderer* renderer = platform::Engine::Current().GetSystem<platform::Renderer>();
    if (renderer && renderer->backend().drawsPixels()) {
      if (platform::GameObject* prefab = platform::Templates::Load(plane.model3D)) {
        if (auto texture = renderer->RenderToTexture(*prefab, kSize)) {
          auto sprite = platform::Sprite::FromTexture(texture, name);
          // Registered only after a successful render, so a failed attempt falls back to icon2D
          // and is tried again on the next call.
          platform::PictureRegistry::Register(name, sprite);
          return sprite;
        }
      }
    }
  }
  return plane.icon2D.empty() ? nullptr : platform::PictureRegistry::Get(plane.icon2D);
}

}  // namespace Brinehold::Skyvolt
