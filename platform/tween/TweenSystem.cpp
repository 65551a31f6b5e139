// Tweens live in one list in creation order. The update walks the list as long as it was when the
// phase began (tweens created by callbacks wait for the next frame), advancing each by plain
// pointer: nothing frees a tween during the walk, since killing only marks it. Dead tweens and
// tweens taken into sequences are dropped after the walk, order kept.
#include "platform/tween/TweenSystem.h"

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace platform {

TweenSystem* TweenSystem::Current() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<TweenSystem>() : nullptr;
}

Tween TweenSystem::Add(std::shared_ptr<detail::TweenCore> core) {
  if (!core) return {};
  core->autoKill = defaultAutoKill;
  core->delayLeft = core->delay;
  tweens_.push_back(core);
  return Tween(std::move(core));
}

template <class F>
int TweenSystem::ForTarget(const detail::ObjectBase& target, F&& f) {
  const detail::ObjectState* state = target.objectState().get();
  int count = 0;
  // By index: a callback run by `f` may add tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    const detail::TweenCore& seen = *tweens_[i];
    if (seen.killed || seen.inSequence || seen.target.get() != state) continue;
    std::shared_ptr<detail::TweenCore> t = tweens_[i];  // kept alive through the call
    f(*t);
    ++count;
  }
  return count;
}

int TweenSystem::Kill(const detail::ObjectBase& target, bool complete) {
  int n = ForTarget(target, [&](detail::TweenCore& t) { t.Kill(complete); });
  if (!updating_) Compact();
  return n;
}

int TweenSystem::KillAll(bool complete) {
  int count = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<detail::TweenCore> t = tweens_[i];
    if (t->killed || t->inSequence) continue;
    t->Kill(complete);
    ++count;
  }
  if (!updating_) Compact();
  return count;
}

int TweenSystem::Complete(const detail::ObjectBase& target) {
  return ForTarget(target, [](detail::TweenCore& t) { t.Finish(t.autoKill); });
}

int TweenSystem::Pause(const detail::ObjectBase& target) {
  return ForTarget(target, [](detail::TweenCore& t) { t.playing = false; });
}

int TweenSystem::Play(const detail::ObjectBase& target) {
  return ForTarget(target, [](detail::TweenCore& t) { t.playing = true; });
}

bool TweenSystem::IsTweening(const detail::ObjectBase& target) const {
  const detail::ObjectState* state = target.objectState().get();
  for (const auto& t : tweens_)
    if (!t->killed && !t->inSequence && t->target.get() == state && t->playing && !t->complete) return true;
  return false;
}

size_t TweenSystem::activeCount() const {
  size_t n = 0;
  for (const auto& t : tweens_)
    if (!t->killed && !t->inSequence && !t->TargetGone()) ++n;
  return n;
}

void TweenSystem::Update() {
  const Engine::Clock& clock = Engine::Current().clock();
  const double scaled = clock.deltaTime;
  const double real = clock.unscaledDeltaTime;
  updating_ = true;
  bool dead = tweens_.size() != lastCount_;  // tweens were added (and may have been taken into sequences)
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    detail::TweenCore* t = tweens_[i].get();
    if (t->killed || t->inSequence) {
      dead = true;
      continue;
    }
    if (t->TargetGone()) {
      t->killed = true;  // quietly: its target is gone
      dead = true;
      continue;
    }
    try {
      t->Advance(t->ignoreTimeScale ? real : scaled);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("[Tween] Exception while updating a tween (killed): {}", e.what()));
      t->killed = true;
    } catch (...) {
      Log::Error("[Tween] Exception while updating a tween (killed): unknown exception");
      t->killed = true;
    }
    if (t->killed) dead = true;
  }
  updating_ = false;
  if (dead || tweens_.size() != n) Compact();
}

void TweenSystem::Compact() {
  size_t out = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto& t = tweens_[i];
    if (t->killed || t->inSequence || t->TargetGone()) {
      if (!t->killed && t->TargetGone()) t->killed = true;
      continue;
    }
    if (out != i) tweens_[out] = std::move(t);
    ++out;
  }
  tweens_.resize(out);
  lastCount_ = out;
}

}  // namespace platform
