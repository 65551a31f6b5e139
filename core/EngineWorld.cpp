/*
 * Reads the running engine's serial, first checking that one exists.
 */
#include "core/EngineWorld.h"

#include "platform/engine/Engine.h"

namespace Zelk {

uint64_t EngineWorld::Serial() {
  return platform::Engine::HasCurrent() ? platform::Engine::Current().serial() : 0;
}

}  // namespace Zelk
