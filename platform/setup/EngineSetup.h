// EngineSetup: the engine's services in the order the frame needs them: input, physics, tweens,
// then rendering, interface and sound. The program and the scenario tests build their engine the
// same way; headless (no window) gets the null renderer and null audio.
#pragma once

#include "platform/presentation/Presentation.h"

namespace platform {

class Engine;
class InputSystem;
class PhysicsWorld;
class TweenSystem;
class Window;

struct EngineServices {
  InputSystem* input = nullptr;
  PhysicsWorld* physics = nullptr;
  TweenSystem* tweens = nullptr;
  Presentation presentation;
};

// Adds every service to `engine` (call once, before the first scene is built).
EngineServices InstallEngineServices(Engine& engine, Window* windowOrNullForHeadless,
                                     const PresentationOptions& options = {});

}  // namespace platform
