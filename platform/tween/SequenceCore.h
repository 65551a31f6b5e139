// SequenceCore: a timeline of tweens and callbacks (see Sequence for the handle). Children are
// driven by the sequence, never by the system; each child starts (reads its start values) when
// the sequence's time first reaches it. A sequence with no target of its own dies quietly (no more
// callbacks) once every tween in it is tied to an object that is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform::detail {

class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Places `child` at `at` seconds of one loop (its own delay is added to that). Returns false for
  // a child that is empty, killed, already playing or already in a sequence.
  bool Insert(double at, const std::shared_ptr<TweenCore>& child);
  void InsertCallback(double at, std::function<void()> callback);
  void Grow(double seconds) { duration = static_cast<float>(duration + seconds); }
  void ShiftAll(double seconds);

  double lastStart = 0;  // where the last appended / inserted item starts (Join uses it)

 protected:
  void Render(double q, int loop, bool fire) override;
  void LoopRestarting(int loop) override;
  bool TweensAllGone() const;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
  };
  std::vector<Item> items_;  // sorted by `at` (stable: same time keeps insertion order)
  double lastQ_ = -1;        // sequence time last rendered; -1 before the first render
};

}  // namespace platform::detail
