// Speed zones: a strip across the road with chevrons that scroll toward the player. Orange chevrons
// pointing ahead speed the plane up for a moment; blue bars slow it down while it is inside.
#include <memory>

#include "gameplay/ChangeMoveSpeed.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/Texture.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace Brinehold::Skyvolt {
namespace {

// Chevrons (speed-up) or bars (slow-down) on a dark stripe, tiled along the zone.
std::shared_ptr<platform::Texture> ZoneTexture(bool faster) {
  const int n = 64;
  auto t = std::make_shared<platform::Texture>(n, n);
  platform::Color stripe = faster ? platform::Color::Hex(0xf39c12) : platform::Color::Hex(0x3498db);
  platform::Color ground = platform::Color::Hex(0x2c3e50);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      bool on;
      if (faster) {
        int dx = x < n / 2 ? x : n - 1 - x;  // a V pointing up the road (toward the top row)
        int v = (y + dx) % (n / 2);
        on = v < n / 8;
      } else {
        on = (y % (n / 2)) < n / 8;
      }
      t->SetPixel(x, y, on ? stripe : ground);
    }
  t->name = faster ? "SpeedUpZone" : "SlowDownZone";
  return t;
}

void RegisterZone(const char* path, int speed, float affectTime, float length) {
  platform::Templates::Register(path, [speed, affectTime, length](platform::GameObject& root) {
    root.SetLayer(kLayerRoad);
    auto& box = root.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.center = glm::vec3(0, 1, 0);
    box.size = glm::vec3(8.4f, 2, length);
    auto& zone = root.AddComponent<ChangeMoveSpeed>();
    zone.Speed = speed;
    zone.affectTime = affectTime;
    platform::ModelBuilder b(root.transform());
    auto& surface = b.Part("Surface", platform::PrimitiveShape::Box, glm::vec3(0, 0.02f, 0), glm::vec3(8.4f, 0.04f, length),
                           platform::Color::White());
    surface.material().mainTexture = ZoneTexture(speed > 0);
    surface.material().mainTextureScale = glm::vec2(2, length / 2);
    zone.mesh = &surface;
  });
}

}  // namespace

void RegisterRoadSpeedZoneTemplates() {
  RegisterZone("Interactables/IncreaseSpeed", /*speed=*/2, /*affectTime=*/1.5f, /*length=*/3);
  RegisterZone("Interactables/DecreaseSpeed", /*speed=*/-2, /*affectTime=*/0, /*length=*/10);
}

}  // namespace Brinehold::Skyvolt
