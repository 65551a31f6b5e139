/*
 * Compares the easing function with values worked out by hand. The first test reads a table of
 * curves at the start, the middle and the end, then checks just the two ends over the whole enum.
 * The second samples curves finely to find how far they leave the range 0 to 1, and the last steps
 * through one repeating curve.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/EaseCurve.h"

using namespace platform;

TEST(EaseCurve, KnownPointsOfEveryCurve) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // At 0.5 the bounce is in its second arc, which runs from 1/2.75 to 2/2.75 and is lowest at
  // 1.5/2.75, about 0.545. That gives 7.5625 * 0.0455 squared + 0.75 = 0.765625, and InBounce
  // mirrors it to 0.234375.
  const float outBounceHalf = 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f;
  const Case cases[] = {
      {Ease::Linear, 0.5f},
      {Ease::InSine, 1 - std::cos(3.14159265f / 4)},
      {Ease::OutSine, std::sin(3.14159265f / 4)},
      {Ease::InOutSine, 0.5f},
      {Ease::InQuad, 0.25f},
      {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f},
      {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},
      {Ease::InQuart, 0.0625f},
      {Ease::OutQuart, 0.9375f},
      {Ease::InQuint, 0.03125f},
      {Ease::OutQuint, 0.96875f},
      {Ease::InOutQuint, 0.5f},
      {Ease::InExpo, 0.03125f},
      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},
      {Ease::InCirc, 1 - std::sqrt(0.75f)},
      {Ease::OutCirc, std::sqrt(0.75f)},
      {Ease::InOutCirc, 0.5f},
      {Ease::InBack, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBack, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::InOutBack, 0.5f},
      {Ease::OutBounce, outBounceHalf},
      {Ease::InBounce, 1 - outBounceHalf},
      {Ease::InOutBounce, 0.5f},
      {Ease::InOutElastic, 0.5f},
      {Ease::Flash, 0.5f},
      {Ease::InOutFlash, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EaseCurve::Name(c.ease));
    EXPECT_NEAR(EaseCurve::Evaluate(c.ease, 0), 0, 1e-5f);
    EXPECT_NEAR(EaseCurve::Evaluate(c.ease, 1), 1, 1e-5f);
    EXPECT_NEAR(EaseCurve::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f);
  }
  // Every curve, including those without a neat middle value, starts at 0 and ends at 1.
  for (int e = 0; e <= static_cast<int>(Ease::InOutFlash); ++e) {
    // The cast covers a curve only while the enum runs without gaps from 0 and InOutFlash stays
    // last; one added after it would go unchecked.
    SCOPED_TRACE(EaseCurve::Name(static_cast<Ease>(e)));
    EXPECT_NEAR(EaseCurve::Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f);
    EXPECT_NEAR(EaseCurve::Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f);
  }
}

TEST(EaseCurve, BackAndElasticOvershootWhileBounceAndFlashStayInside) {
  auto extremes = [](Ease e, float parameter = EaseCurve::kDefault) {
    // Seeded the wrong way round so that the first samples replace both; a curve running from 0 to
    // 1 without overshoot gives about (0, 1).
    float lo = 1, hi = 0;
    for (int i = 0; i <= 1000; ++i) {
      float v = EaseCurve::Evaluate(e, i / 1000.0f, parameter);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return std::make_pair(lo, hi);
  };
  // OutBack with the default overshoot peaks about 10 % past the end, InBack dips as far below 0.
  EXPECT_NEAR(extremes(Ease::OutBack).second, 1.1f, 0.005f);
  EXPECT_NEAR(extremes(Ease::InBack).first, -0.1f, 0.005f);
  EXPECT_GT(extremes(Ease::OutBack, 3.0f).second, extremes(Ease::OutBack).second) << "more overshoot, further past";
  EXPECT_GT(extremes(Ease::OutElastic).second, 1.0f);
  EXPECT_LT(extremes(Ease::InElastic).first, 0.0f);
  for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, Ease::Flash, Ease::OutFlash}) {
    SCOPED_TRACE(EaseCurve::Name(e));
    auto [lo, hi] = extremes(e);
    EXPECT_GE(lo, -1e-5f);
    EXPECT_LE(hi, 1 + 1e-5f);
  }
}

TEST(EaseCurve, FlashGoesBackAndForthTheGivenNumberOfTimes) {
  // Three flashes: at the end at 1/5, back at the start at 2/5, the end at 3/5, ..., the end at 1.
  const float expected[] = {0, 1, 0, 1, 0, 1};
  // Three flashes make five straight runs, so the fifths are the turning points, where the value
  // is exactly 0 or 1.
  for (int i = 0; i <= 5; ++i) EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, i / 5.0f, 3), expected[i], 1e-5f) << i;
  // Out of range progress is clamped.
  EXPECT_EQ(EaseCurve::Evaluate(Ease::OutQuad, -1), 0);
  EXPECT_EQ(EaseCurve::Evaluate(Ease::OutQuad, 2), 1);
}
