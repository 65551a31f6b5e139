/*
 * Handle calls become writes to, or calls on, a TweenCore shared with the tween system, which
 * advances it. Setters and controls go through live(), which yields nullptr for an empty handle or
 * a killed tween, so they then do nothing, and setters still return the handle for chaining. A
 * setter only stores its value; the core acts on it later, while playing. Duration, Elapsed,
 * CompletedLoops and IsComplete read the core directly, so they still answer after a kill.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace platform {

Tween& Tween::SetEase(Ease ease) {
  if (auto* c = live()) {
    c->ease = ease;
    // A custom curve wins over `ease` in TweenCore::Eased, so it has to be cleared for the chosen
    // ease to take effect.
    c->customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float parameter, float period) {
  if (auto* c = live()) {
    c->ease = ease;
    c->easeParameter = parameter;
    c->easePeriod = period;
    c->customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (auto* c = live()) c->customEase = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* c = live()) {
    if (c->inSequence && loops < 0) loops = 1;  // a sequence cannot hold a forever loop
    // Zero counts as one loop, so SetLoops(0) still plays once.
    c->loops = loops == 0 ? 1 : loops;
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* c = live()) {
    c->delay = std::max(0.0f, seconds);
    // TweenSystem::Add has already copied the earlier delay into delayLeft, so the countdown is
    // set again here, but not once the tween has started and its delay is over.
    if (!c->started) c->delayLeft = c->delay;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (auto* c = live()) c->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto* c = live()) c->relative = relative;
  return *this;
}

Tween& Tween::From() {
  if (auto* c = live()) c->isFrom = true;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto* c = live()) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(const detail::ObjectBase& object) {
  if (auto* c = live()) c->target = object.objectState();
  return *this;
}

Tween& Tween::SetTarget(const Transform& transform) { return SetTarget(transform.gameObject()); }

Tween& Tween::OnStart(std::function<void()> callback) {
  if (auto* c = live()) c->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto* c = live()) c->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (auto* c = live()) c->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* c = live()) {
    c->onComplete = std::move(callback);
    // FireCompletion runs both forms when both are set, so setting one clears the other.
    c->onCompleteOwned = {};
  }
  return *this;
}
Tween& Tween::OnCompleteOwned(const detail::ObjectBase& owner, void (*call)(detail::ObjectBase&)) {
  if (auto* c = live()) {
    c->onComplete = {};
    c->onCompleteOwned = {owner.objectState(), call};
  }
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (auto* c = live()) c->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto* c = live()) c->Kill(complete);
}

void Tween::Complete() {
  // A tween held by a sequence is finished but not killed, because the sequence drives it.
  if (auto* c = live()) c->Finish(c->autoKill && !c->inSequence);
}

void Tween::Pause() {
  if (auto* c = live()) c->playing = false;
}

void Tween::Play() {
  if (auto* c = live()) c->playing = true;
}

void Tween::Restart(bool includeDelay) {
  if (auto* c = live()) c->Restart(includeDelay);
}

// A destroyed target counts at once, before the system's next pass marks the tween killed.
bool Tween::IsActive() const { return live() != nullptr && !live()->TargetGone(); }
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }
bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  if (!includeLoops) return core_->duration;
  // FullDuration is infinite for a forever tween; callers get -1 instead.
  return core_->loops < 0 ? -1.0f : static_cast<float>(core_->FullDuration());
}

float Tween::Elapsed(bool includeLoops) const {
  if (!core_) return 0;
  // A zero duration must leave here, since fmod by zero gives NaN.
  if (includeLoops || core_->duration <= 0) return static_cast<float>(core_->position);
  // Two loops of 0.5 s end at position 1.0, where fmod would give 0 rather than 0.5. Midway,
  // position 0.75 gives 0.25.
  if (core_->complete) return core_->duration;
  return static_cast<float>(std::fmod(core_->position, static_cast<double>(core_->duration)));
}

int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

}  // namespace platform
