// EaseCurve: the shapes a tween's progress follows. Every curve maps 0 to 0 and 1 to 1; back and
// elastic curves leave [0, 1] on the way (overshoot), bounce and flash stay inside it.
//
//   Linear; Sine, Quad, Cubic, Quart, Quint, Expo, Circ: In (slow start), Out (slow end), InOut.
//   Back     overshoots; parameter: overshoot (default 1.70158, about 10 % past the end for OutBack).
//   Elastic  springs; parameters: amplitude (default 1, at least 1) and period (default 0.3 of the
//            tween, 0.45 for InOut).
//   Bounce   bounces at the end (Out), at the start (In), or both.
//   Flash    sweeps from start to end, back and forth: parameter = number of flashes (default 1, a
//            single smooth sweep; n flashes go to the end n times and back in between, ending at the
//            end). In / Out / InOut variants speed the flashes up, slow them down, or both.
#pragma once

#include <limits>

namespace platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

class EaseCurve {
 public:
  // "Use the curve's own default" for the parameters below.
  static constexpr float kDefault = std::numeric_limits<float>::quiet_NaN();

  // The eased value of progress t (clamped to [0, 1]). `parameter` is the overshoot (back), the
  // amplitude (elastic) or the number of flashes (flash); `period` only matters to elastic curves
  // (<= 0: the curve's default).
  static float Evaluate(Ease ease, float t, float parameter = kDefault, float period = 0.0f);
  // The curve's name as written in code ("OutBack"), for messages.
  static const char* Name(Ease ease);
};

}  // namespace platform
