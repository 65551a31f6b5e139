/*
 * Drives a screen cover through its fades in steps of 1/60 s and checks opacity, visibility and
 * the moment the completion callback runs. The tests build a FadeFixture, start a fade on its
 * component, step the world and read the state off the shared cover image. Because 0.5 s is 30
 * frames, the first test looks at frame 29 and again at frame 30, on both sides of the end.
 */
#include "screens/panels/FadeUI.h"

#include <gtest/gtest.h>

#include "tests/panels/PanelWorld.h"

namespace {

using namespace Brinehold::Skyvolt;
using panels_test::PanelWorld;

struct FadeFixture : PanelWorld {
  platform::Image* cover = nullptr;
  FadeUI* fade = nullptr;
  FadeFixture() {
    platform::GameObject* o = Widget("Fade", {1080, 1920});
    cover = &o->AddComponent<platform::Image>();
    cover->color = platform::Color::Black();
    fade = &o->AddComponent<FadeUI>();
    fade->fadeImg = cover;
    // The cover starts switched off, so a test that sees it shown knows the fade turned it on.
    o->SetActive(false);
  }
  bool Shown() const { return cover->gameObject().activeSelf(); }
  float Alpha() const { return cover->color.a; }
};

// The end-of-run sequence: fade to black, swap the screens while it is opaque, fade back.
TEST(FadeUI, FadeInThenOutFromTheCallbackIsOpaqueForAnInstantThenClearsAndSwitchesOff) {
  FadeFixture w;
  platform::Time::SetTimeScale(0);  // real time: a paused game still fades
  int opaque = 0;
  float alphaInCallback = -1;
  w.fade->Fade(true, 0.5f, [&] {
    ++opaque;
    alphaInCallback = w.Alpha();
    // This fade starts inside the first one's callback, so the first must not switch the cover off
    // after the callback returns.
    w.fade->Fade(false, 0.5f, nullptr);
  });
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(w.Alpha(), 0);
  w.Frames(29);
  EXPECT_EQ(opaque, 0);
  EXPECT_GT(w.Alpha(), 0.9f);
  w.Frames(1);
  EXPECT_EQ(opaque, 1);
  EXPECT_FLOAT_EQ(alphaInCallback, 1);
  EXPECT_TRUE(w.Shown()) << "the fade started in the callback keeps the cover on";
  EXPECT_FLOAT_EQ(w.Alpha(), 1);

  w.Frames(29);
  EXPECT_TRUE(w.Shown());
  EXPECT_GT(w.Alpha(), 0);
  w.Frames(1);
  EXPECT_EQ(w.Alpha(), 0);
  EXPECT_FALSE(w.Shown());
  EXPECT_EQ(opaque, 1);
}

TEST(FadeUI, FadeInStaysOpaqueAndShowMaskStopsARunningFade) {
  FadeFixture w;
  int done = 0;
  w.fade->FadeIn([&] { ++done; });
  w.Frames(31);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(w.Shown());
  EXPECT_FLOAT_EQ(w.Alpha(), 1);

  int outDone = 0;
  w.fade->FadeOut([&] { ++outDone; });
  w.Frames(10);
  // A stopped fade drops its callback as well: outDone is still 0 after the 40 frames that follow.
  w.fade->ShowMask();
  EXPECT_FLOAT_EQ(w.Alpha(), 1);
  w.Frames(40);
  EXPECT_FLOAT_EQ(w.Alpha(), 1) << "the mask stopped the fade";
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(outDone, 0);
}

TEST(FadeUI, ZeroTimeAndAMissingImageRunTheCallbackAtOnce) {
  FadeFixture w;
  int done = 0;
  w.fade->Fade(false, 0, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(w.Shown());
  EXPECT_EQ(w.Alpha(), 0);
  // A negative time counts as zero: the callback runs before Fade returns, with the cover already
  // in its end state.
  w.fade->Fade(true, -1, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(w.Shown());
  EXPECT_FLOAT_EQ(w.Alpha(), 1);

  w.fade->fadeImg = nullptr;
  w.fade->Fade(true, 0.5f, [&] { ++done; });
  EXPECT_EQ(done, 3) << "a screen flow waiting on the fade goes on";
  w.fade->ShowMask();
  w.Frames(31);
  EXPECT_EQ(done, 3);
}

}  // namespace
