/*
 * Answers clock queries from the current engine's Clock, fetched anew on each call. Inside a fixed
 * step, game time and its delta switch to the physics values; the real-time clocks do not.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace platform {
namespace {
const Engine::Clock& C() { return Engine::Current().clock(); }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
double Time::timeAsDouble() { return C().inFixedStep ? C().fixedTime : C().time; }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().unscaledTime); }
double Time::realtimeAsDouble() { return C().unscaledTime; }
float Time::timeScale() { return C().timeScale; }
// Negative scales become 0, so -1 stops game time instead of running it backwards.
void Time::SetTimeScale(float scale) { Engine::Current().clock().timeScale = scale < 0 ? 0 : scale; }
long long Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

namespace detail {
long long RoutineFrame() { return C().frameCount; }
// Unlike timeAsDouble, this ignores the fixed step: a WaitForSeconds begun inside one still counts
// from the frame's time.
double RoutineGameTime() { return C().time; }
double RoutineRealTime() { return C().unscaledTime; }
}  // namespace detail

}  // namespace platform
