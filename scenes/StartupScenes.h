// The start-up scenes, before the game scene:
//
// 0 "Consent": the night-blue backdrop, Bootstrap (frame rate, never-sleep, the network watch, the
//   scheduler and every service, in order) and the consent screen, which passes on to scene 1.
// 1 "Loading": the splash logo (2 s), then the loading bar; FirstLoading loads the game scene in the
//   background, waits for the app-open ad within its time-out and enters the game scene behind the
//   scene cover. With the cheat switch, the screen-size aid in a corner until the first run starts.
#pragma once

#include "scenes/GameScenes.h"

namespace platform {
class Engine;
}

namespace Brinehold::Skyvolt {

enum StartupSceneIndex : int { kConsentScene = 0, kLoadingScene = 1 };

struct StartupSceneOptions {
  int gameScene = kGameScene;  // build index FirstLoading loads
  float adTimeout = 6;    // FirstLoading's timeout: seconds to wait for the app-open ad
};

// Registers scenes 0 and 1 and the start-up templates with `engine`.
void RegisterStartupScenes(platform::Engine& engine, const StartupSceneOptions& options = {});
// What the consent scene's Bootstrap does (frame rate, screen, the network watch, the scheduler,
// every service), without the start-up scenes: for tools that go straight to the game scene.
void BootWithoutLoading();

}  // namespace Brinehold::Skyvolt
