// TweenSystem: the engine service that plays tweens, once per frame after the components' Update and
// routines (game-time tweens by the frame's scaled step, real-time ones by the real step). The app
// adds it with engine.AddSystem<TweenSystem>(). Game code reaches it through Tweens and the DO
// helpers; with no TweenSystem in the engine they log one error and return empty handles.
//
// A tween created before the tween phase of a frame advances in that same frame; one created by a
// tween callback first advances in the next frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace platform {

class TweenSystem : public EngineSystem {
 public:
  // The system of the current engine, or nullptr.
  static TweenSystem* Current();

  // Defaults for new tweens (punch and shake keep Linear).
  Ease defaultEase = Ease::OutQuad;
  bool defaultAutoKill = true;

  // Takes in a new tween (its delay counted from now).
  Tween Add(std::shared_ptr<detail::TweenCore> core);

  // Kills every tween whose target is `target` (with `complete`: each first jumps to its end and
  // runs OnComplete). Returns how many.
  int Kill(const detail::ObjectBase& target, bool complete = false);
  int KillAll(bool complete = false);
  // Jumps the target's tweens to their end (OnComplete runs); returns how many.
  int Complete(const detail::ObjectBase& target);
  int Pause(const detail::ObjectBase& target);
  int Play(const detail::ObjectBase& target);
  bool IsTweening(const detail::ObjectBase& target) const;
  // Tweens alive (a sequence counts once; what it holds is not counted).
  size_t activeCount() const;

  void Update() override;

 private:
  template <class F>
  int ForTarget(const detail::ObjectBase& target, F&& f);
  void Compact();

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  bool updating_ = false;
  size_t lastCount_ = 0;  // list size after the last compaction
};

}  // namespace platform
