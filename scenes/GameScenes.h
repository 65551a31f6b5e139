// The game's scenes, by build index, and the object templates they use.
#pragma once

namespace platform {
class Engine;
}

namespace Brinehold::Skyvolt {

// Scene build indices.
enum SceneIndex : int { kGameScene = 0 };

// Registers every scene of the game with `engine` and every object template by its resources path.
void RegisterGameScenes(platform::Engine& engine);

}  // namespace Brinehold::Skyvolt
