/*
 * Reuses the input, physics and tween systems the engine already has and adds the absent ones in
 * that order, so a system registered beforehand is kept. Presentation is installed last, and its
 * result is returned with the three pointers.
 */
#include "platform/setup/EngineSetup.h"

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"

namespace platform {

EngineServices InstallEngineServices(Engine& engine, Window* window, const PresentationOptions& options) {
  EngineServices s;
  s.input = engine.GetSystem<InputSystem>();
  if (!s.input) s.input = &engine.AddSystem<InputSystem>();
  s.physics = engine.GetSystem<PhysicsWorld>();
  if (!s.physics) s.physics = &engine.AddSystem<PhysicsWorld>();
  s.tweens = engine.GetSystem<TweenSystem>();
  if (!s.tweens) s.tweens = &engine.AddSystem<TweenSystem>();
  s.presentation = InstallPresentation(engine, window, options);
  return s;
}

}  // namespace platform
