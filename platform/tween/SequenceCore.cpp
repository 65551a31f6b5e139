// A sequence renders by moving its children along with its own time q (eased by the sequence's
// ease, linear by default). Forwards, children are visited in start order so that a later child of
// the same value starts from where the earlier one ended; backwards (yoyo), in reverse order. A
// child is only moved when its own time changes, so finished children do not fight later ones.
// Callbacks fire when q crosses their time, in either direction.
#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace platform::detail {

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& child) {
  if (!child || child->killed || child->inSequence || child->started || child.get() == this) {
    Log::Error("[Tween] A sequence takes only new tweens that are not in another sequence");
    return false;
  }
  if (child->loops < 0) {
    Log::Warning("[Tween] A forever loop cannot be in a sequence: it plays once");
    child->loops = 1;
  }
  child->inSequence = true;
  double start = std::max(0.0, at) + child->delay;
  child->delayLeft = 0;
  Item item{start, child, nullptr};
  auto pos = std::upper_bound(items_.begin(), items_.end(), start, [](double t, const Item& i) { return t < i.at; });
  items_.insert(pos, std::move(item));
  lastStart = std::max(0.0, at);
  duration = static_cast<float>(std::max<double>(duration, start + child->FullDuration()));
  return true;
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  at = std::max(0.0, at);
  auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.at; });
  items_.insert(pos, Item{at, nullptr, std::move(callback)});
  duration = static_cast<float>(std::max<double>(duration, at));
}

void SequenceCore::ShiftAll(double seconds) {
  for (auto& i : items_) i.at += seconds;
  lastStart += seconds;
  Grow(seconds);
}

bool SequenceCore::TweensAllGone() const {
  bool any = false;
  for (const Item& i : items_) {
    if (!i.tween) continue;
    if (!i.tween->TargetGone()) return false;  // alive, or tied to nothing
    any = true;
  }
  return any;
}

void SequenceCore::Render(double q, int, bool fire) {
  if (!target && TweensAllGone()) {
    // What it animates is gone (its objects destroyed): it dies quietly, like a tween with its target.
    killed = true;
    playing = false;
    return;
  }
  if (duration > 0) q = static_cast<double>(Eased(static_cast<float>(q / duration))) * duration;
  const double prev = lastQ_;
  lastQ_ = q;
  auto runCallback = [&](const Item& i) {
    if (!fire || !i.callback) return;
    try {
      i.callback();
    } catch (const std::exception& e) {
      Log::Error(fmt::format("[Tween] Exception in a sequence callback: {}", e.what()));
    }
  };
  auto move = [&](TweenCore& t, double local) {
    local = std::clamp(local, 0.0, t.FullDuration());
    if (t.started && t.position == local) return;
    t.Goto(local, fire);
  };
  if (q >= prev) {
    for (size_t n = 0; n < items_.size() && !killed; ++n) {
      const Item& i = items_[n];
      if (i.callback) {
        if (prev < i.at && i.at <= q) runCallback(i);
        continue;
      }
      if (i.at <= q && !i.tween->killed) move(*i.tween, q - i.at);
    }
  } else {
    for (size_t n = items_.size(); n-- > 0 && !killed;) {
      const Item& i = items_[n];
      if (i.callback) {
        if (q < i.at && i.at <= prev) runCallback(i);
        continue;
      }
      if (i.tween->started && !i.tween->killed) move(*i.tween, q - i.at);
    }
  }
}

void SequenceCore::LoopRestarting(int) {
  // Back to the start quietly: children show their start values again and replay from there.
  for (size_t n = items_.size(); n-- > 0;) {
    const Item& i = items_[n];
    if (i.tween && i.tween->started && !i.tween->killed) i.tween->Goto(0, false);
  }
  lastQ_ = -1;
}

}  // namespace platform::detail
