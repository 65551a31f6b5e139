/*
 * Static entry points that find the current engine's TweenSystem and forward to it. Creation goes
 * through Add, which reports a lacking system and returns an empty handle; the kill, complete and
 * query calls stay silent and return 0 or false. Delayed calls and sequences are cores in the same
 * list as other tweens.
 */
#include "platform/tween/Tweens.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenSystem.h"

namespace platform {
namespace {

// A delayed call: nothing to render, only time and its completion.
class DelayedCallCore : public detail::TweenCore {
 protected:
  void Render(double, int, bool) override {}
};

TweenSystem* SystemOrComplain() {
  TweenSystem* system = TweenSystem::Current();
  if (!system) {
    static uint64_t complainedFor = 0;
    uint64_t serial = Engine::HasCurrent() ? Engine::Current().serial() : 0;
    // Remembering the engine's serial limits the error to one per engine, however many tweens are
    // tried. Without an engine the serial is 0, equal to the initial value, so nothing is logged.
    if (complainedFor != serial) {
      complainedFor = serial;
      Log::Error("[Tween] No TweenSystem in the engine: tweens do nothing (add it with AddSystem<TweenSystem>())");
    }
  }
  return system;
}

}  // namespace

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core) {
  TweenSystem* system = SystemOrComplain();
  if (!system) return {};
  // OutQuad is the core's initial ease, so it is taken as "not chosen" and replaced by the
  // system's default.
  core->ease = core->ease == Ease::OutQuad ? system->defaultEase : core->ease;
  return system->Add(std::move(core));
}

::platform::Sequence Tweens::Sequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  if (!Add(core)) return {};
  return ::platform::Sequence(core);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  auto core = std::make_shared<DelayedCallCore>();
  // The wait is the duration, not the delay, so completion fires when it has played out. A
  // negative wait becomes 0 and fires on the first advance.
  core->duration = std::max(0.0f, delay);
  core->ease = Ease::Linear;
  core->ignoreTimeScale = ignoreTimeScale;
  core->onComplete = std::move(callback);
  return Add(core);
}

Tween Tweens::DelayedCall(const detail::ObjectBase& owner, float delay, std::function<void()> callback,
                          bool ignoreTimeScale) {
  Tween t = DelayedCall(delay, std::move(callback), ignoreTimeScale);
  // Once the owner is destroyed the core stops before its completion, so the callback never runs.
  // An empty handle ignores this call.
  t.SetTarget(owner);
  return t;
}

int Tweens::Kill(const detail::ObjectBase& target, bool complete) {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->Kill(target, complete) : 0;
}

int Tweens::Kill(const Transform& target, bool complete) { return Kill(target.gameObject(), complete); }

int Tweens::KillAll(bool complete) {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->KillAll(complete) : 0;
}

int Tweens::Complete(const detail::ObjectBase& target) {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->Complete(target) : 0;
}

bool Tweens::IsTweening(const detail::ObjectBase& target) {
  TweenSystem* system = TweenSystem::Current();
  return system && system->IsTweening(target);
}

}  // namespace platform
