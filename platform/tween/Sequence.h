// Sequence: a handle to a timeline of tweens, intervals and callbacks, played as one tween (it has
// its own loops, delay, ease — linear by default — and callbacks):
//
//   Tweens::Sequence().Append(DOScale(t, 1.2f, 0.1f)).Append(DOScale(t, 1.0f, 0.1f)).SetLoops(-1);
//
// Append puts an item after everything so far; Join starts it with the last appended or inserted
// item; Insert at a time of its own. A tween must be new (created this frame, not yet playing) and
// not in another sequence; its own delay shifts it within the sequence, and a forever loop inside a
// sequence plays once. A sequence dies with its target (SetTarget) or, without one, once every
// tween in it has lost its object. Incremental loops of a sequence restart like Restart loops. Build the
// sequence in the frame it was created. Tweens::Kill(target) does not reach tweens inside sequences:
// kill the sequence.
#pragma once

#include <functional>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

namespace platform {

class Sequence : public Tween {
 public:
  Sequence() = default;  // an empty handle
  explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(core), seq_(std::move(core)) {}

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& Prepend(const Tween& tween);  // before everything, shifting the rest later
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  // The settings of Tween, returning the sequence for chaining.
  Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
  Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
  Sequence& SetUpdate(bool ignoreTimeScale) { Tween::SetUpdate(ignoreTimeScale); return *this; }
  Sequence& SetAutoKill(bool autoKill) { Tween::SetAutoKill(autoKill); return *this; }
  Sequence& SetTarget(const detail::ObjectBase& object) { Tween::SetTarget(object); return *this; }
  Sequence& SetTarget(const Transform& transform) { Tween::SetTarget(transform); return *this; }
  Sequence& OnStart(std::function<void()> c) { Tween::OnStart(std::move(c)); return *this; }
  Sequence& OnUpdate(std::function<void()> c) { Tween::OnUpdate(std::move(c)); return *this; }
  Sequence& OnStepComplete(std::function<void()> c) { Tween::OnStepComplete(std::move(c)); return *this; }
  Sequence& OnComplete(std::function<void()> c) { Tween::OnComplete(std::move(c)); return *this; }
  Sequence& OnKill(std::function<void()> c) { Tween::OnKill(std::move(c)); return *this; }

 private:
  detail::SequenceCore* building() const;
  std::shared_ptr<detail::SequenceCore> seq_;
};

}  // namespace platform
