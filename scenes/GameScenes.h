// The game's scenes, by build index, and the object templates they use.
//
// The game scene (one load per run): the player root at the start of the road with its plane group
// and camera rig, the level spawner with its ground and container (it builds the road, the goal
// stage, the pillar rows and the end trigger when it first runs), the run's statistics, the run-state
// tracker and the sound player. The physics layers keep the player and its shots apart, and the two
// sides' shots from each other.
#pragma once

#include <vector>

#include "gameplay/LevelSpawner.h"

namespace platform {
class Engine;
}

namespace Brinehold::Skyvolt {

// Scene build indices: 0 and 1 are the start-up scenes (consent, loading; scenes/StartupScenes.h),
// 2 the game scene.
enum SceneIndex : int { kGameScene = 2 };

struct GameSceneOptions {
  // Raise OnStartGame as soon as the game scene has loaded (the run starts without the home screen;
  // the program's --start).
  bool startOnLoad = false;
};

// Values the game scene sets on its objects.
struct GameSceneSettings {
  static constexpr float PlayerSpeed = 10;          // metres per second of the forward run
  static constexpr float PlayerStartZ = 0;          // where the plane stands at Home
  static constexpr float PlaneHeight = 0.6f;        // metres above the road of the plane group (the
                                                    // player root stays on the road: y 0 after a knock-back)
  static constexpr int PillarRows = 10;             // rows of the end-of-run stretch
  // The pillar rows: health and cash climb row after row, the colours cycle.
  static std::vector<PillarInfo> PillarRowsData();
};

// Registers every scene of the game with `engine` and every object template by its resources path.
void RegisterGameScenes(platform::Engine& engine, const GameSceneOptions& options = {});

}  // namespace Brinehold::Skyvolt
