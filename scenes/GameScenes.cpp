#include "scenes/GameScenes.h"

#include "platform/engine/Engine.h"

namespace Brinehold::Skyvolt {

void RegisterGameScenes(platform::Engine& engine) {
  // The game scene is loaded anew for every run; its content is built by the road, the plane group
  // and the screens as they register their parts here.
  engine.RegisterScene(kGameScene, "Game", [](platform::Scene&) {});
}

}  // namespace Brinehold::Skyvolt
