// Time: the engine's clocks, read by game code (never the wall clock).
//   deltaTime          game seconds of this frame (scaled); inside FixedUpdate, the physics step
//   unscaledDeltaTime  real seconds of this frame (headless: 1/60)
//   fixedDeltaTime     physics step, 0.02 s of game time
//   time               game seconds since start (scaled)
//   unscaledTime / realtimeSinceStartup  real seconds since start
//   timeScale          1 by default; 0 stops game time, physics steps and game-time waits
//   frameCount         frames started since the engine was created
#pragma once

namespace platform {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static double timeAsDouble();
  static float fixedTime();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long long frameCount();
  static bool inFixedTimeStep();
};

}  // namespace platform
