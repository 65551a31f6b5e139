// EngineWorld: tells one engine's world from the next. Static state that belongs to scene objects
// (the registered singleton, its "destroying" flag) is only meaningful inside the engine that made it;
// when a new engine starts (a test, a restart of the headless driver) that state starts over.
// Main thread only.
#pragma once

#include <cstdint>

namespace Zelk {

class EngineWorld {
 public:
  // A number unique to the current engine for the life of the process; 0 when no engine runs.
  static uint64_t Serial();
};

}  // namespace Zelk
