/*
 * Builds a timeline by turning chained calls into edits of a shared SequenceCore. Each method
 * first asks building() for the core, does nothing if it gets null, and returns the handle either
 * way so that a chain never breaks. Appending places items at the current duration, joining at
 * lastStart, and prepending shifts the existing items first.
 */
#include "platform/tween/Sequence.h"

#include "platform/log/Log.h"

namespace platform {

// An empty or killed sequence gives null silently; one that has started also logs an error.
detail::SequenceCore* Sequence::building() const {
  if (!seq_ || seq_->killed) return nullptr;
  if (seq_->started) {
    Log::Error("[Tween] A sequence cannot change once it has started playing");
    return nullptr;
  }
  return seq_.get();
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = building()) s->Insert(s->duration, tween.core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = building()) {
    double at = s->lastStart;
    s->Insert(at, tween.core());
  }
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto* s = building()) s->Insert(atSeconds, tween.core());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  auto* s = building();
  // Checked before ShiftAll, since a refusal after it would leave a gap at the front.
  if (!s || !tween.core() || tween.core()->killed || tween.core()->inSequence || tween.core()->started) {
    if (s) Log::Error("[Tween] A sequence takes only new tweens that are not in another sequence");
    return *this;
  }
  // An endless tween counts as one pass, because Insert sets its loops to 1.
  double span = tween.core()->delay + (tween.core()->loops < 0 ? tween.core()->duration : tween.core()->FullDuration());
  s->ShiftAll(span);
  s->Insert(0, tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = building()) s->Grow(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* s = building()) s->ShiftAll(std::max(0.0f, seconds));
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* s = building()) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto* s = building()) s->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace platform
