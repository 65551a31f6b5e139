// The classic easing equations, written for progress in [0, 1]. Flash is our own: a chain of smooth
// half-sweeps (sine in-out) between the start and the end.
#include "platform/tween/EaseCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Shared by the sine, elastic and flash curves.
constexpr float kPi = 3.14159265358979f;

float Power(float t, int p) {
  float r = 1;
  for (int i = 0; i < p; ++i) r *= t;
  return r;
}
float InPow(float t, int p) { return Power(t, p); }
// InPow turned round in time and value: OutPow(0.25, 2) is 1 - 0.75 * 0.75 = 0.4375.
float OutPow(float t, int p) { return 1 - Power(1 - t, p); }
// The factor 2^(p-1) makes the first half end at exactly 0.5, where the second half begins: for p
// = 3, 4 * 0.125 = 0.5 and 1 - 1 / 2 = 0.5.
float InOutPow(float t, int p) {
  return t < 0.5f ? Power(2, p - 1) * Power(t, p) : 1 - Power(-2 * t + 2, p) / 2;
}

// Four parabolas of equal steepness, each moved to its own lowest point. As n is d squared, the
// first reaches 1 at t = 1/d; the second starts there with 0.25 + 0.75 = 1, so the pieces join
// without a jump.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Elastic(Ease ease, float t, float amplitude, float period) {
  // The formulas miss the ends slightly (with the defaults, in(0) is about -0.0005), so both ends
  // are returned exactly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // An amplitude below 1 would put 1 / a outside the domain of asin.
  float a = std::isnan(amplitude) ? 1.0f : std::max(1.0f, amplitude);
  float p = period > 0 ? period : (ease == Ease::InOutElastic ? 0.45f : 0.3f);
  // The phase shift that makes in(1) = 1 and out(0) = 0 for every amplitude. With a = 1 it is a
  // quarter period, 0.075 for a period of 0.3.
  float s = p / (2 * kPi) * std::asin(1 / a);
  auto in = [&](float x) { return -(a * std::pow(2.0f, 10 * (x - 1)) * std::sin((x - 1 - s) * 2 * kPi / p)); };
  auto out = [&](float x) { return a * std::pow(2.0f, -10 * x) * std::sin((x - s) * 2 * kPi / p) + 1; };
  switch (ease) {
    case Ease::InElastic: return in(t);
    case Ease::OutElastic: return out(t);
    default: return t < 0.5f ? in(2 * t) / 2 : 0.5f + out(2 * t - 1) / 2;
  }
}

float Flash(float t, float flashes) {
  int n = std::isnan(flashes) ? 1 : std::max(1, static_cast<int>(std::lround(flashes)));
  int segments = 2 * n - 1;  // odd, so the last half-sweep ends at the end
  float x = t * segments;
  // At t = 1, x equals segments; the cap keeps it in the last sweep with f = 1.
  int k = std::min(static_cast<int>(x), segments - 1);
  float f = x - k;
  float s = -(std::cos(kPi * f) - 1) / 2;  // 0 -> 1 smoothly
  // Even sweeps run to the end and odd ones back. With two flashes there are three sweeps: the
  // value is 1 at t = 1/3, 0 at 2/3 and 1 again at 1.
  return (k % 2 == 0) ? s : 1 - s;
}

}  // namespace

float EaseCurve::Evaluate(Ease ease, float t, float parameter, float period) {
  // The circular curves rely on this: beyond 1, the root in InCirc would be of a negative number.
  t = std::clamp(t, 0.0f, 1.0f);
  // Only the back curves read s. Elastic and Flash get the raw parameter and replace NaN with
  // their own defaults.
  const float s = std::isnan(parameter) ? 1.70158f : parameter;  // back overshoot
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t, parameter, period);
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, which would halve the overshoot too; the larger s2
      // brings it back to about 10 % for the default.
      float s2 = s * 1.525f;
      return t < 0.5f ? (4 * t * t * ((s2 + 1) * 2 * t - s2)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((s2 + 1) * (2 * t - 2) + s2) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash: return Flash(t, parameter);
    // The flash variants bend time before the sweeps are cut: t = 0.5 becomes 0.25 here, so early
    // sweeps last longer than late ones.
    case Ease::InFlash: return Flash(t * t, parameter);
    case Ease::OutFlash: return Flash(1 - (1 - t) * (1 - t), parameter);
    case Ease::InOutFlash: return Flash(InOutPow(t, 2), parameter);
  }
  // Reached only by a value outside the enumerators, which is treated as linear.
  return t;
}

const char* EaseCurve::Name(Ease ease) {
  // Indexed by the enumerator's value, so the order must match Ease exactly; a new curve goes at
  // the same place in both.
  static const char* const names[] = {
      "Linear",     "InSine",     "OutSine",     "InOutSine",  "InQuad",      "OutQuad",    "InOutQuad",
      "InCubic",    "OutCubic",   "InOutCubic",  "InQuart",    "OutQuart",    "InOutQuart", "InQuint",
      "OutQuint",   "InOutQuint", "InExpo",      "OutExpo",    "InOutExpo",   "InCirc",     "OutCirc",
      "InOutCirc",  "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
      "InBounce",   "OutBounce",  "InOutBounce", "Flash",      "InFlash",     "OutFlash",   "InOutFlash",
  };
  size_t i = static_cast<size_t>(ease);
  return i < sizeof(names) / sizeof(names[0]) ? names[i] : "?";
}

}  // namespace platform
