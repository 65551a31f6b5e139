/*
 * Checks how a HUD shows and hides its frames: a single instance, a queue in activings, a
 * background that fades in with the first frame and goes with the last, and a busy period while an
 * animation runs. HudFixture wires two frames and the background into the instance; the tests then
 * call Show, HideCurrent or HideAll, or press the back key, and step frames. The back key is
 * refused while the HUD is busy, so the 18 frames of an animation have to pass before it works
 * again.
 */
#include "screens/panels/HUD.h"

#include <gtest/gtest.h>

#include "core/ZelkConfig.h"
#include "tests/panels/PanelWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Brinehold::Skyvolt;
using panels_test::PanelWorld;

// Empty types are enough, because Show and Get pick a frame by its type. UnusedFrame is never put
// into frames, so asking for it takes the not-found path.
class ShopFrame : public Frame {};
class SettingsFrame : public Frame {};
class UnusedFrame : public Frame {};

// Counts OnCreate calls, which tells the accepted instance (1) from a rejected duplicate (0).
class TestHud : public HUD<TestHud> {
 public:
  int created = 0;
  void OnCreate() override { ++created; }
};

// Two frames, each a panel holding one child (its main frame), over a dimmed background button.
// Animations: 0.3 s = 18 frames.
struct HudFixture : PanelWorld {
  TestHud* hud = nullptr;
  ShopFrame* shop = nullptr;
  SettingsFrame* settings = nullptr;
  platform::Image* background = nullptr;

  HudFixture() {
    hud = TestHud::Instance();
    platform::GameObject* bg = Widget("Background", {1080, 1920});
    background = &bg->AddComponent<platform::Image>();
    background->color = platform::Color(0, 0, 0, 0.6f);
    hud->mainBackground = &bg->AddComponent<platform::Button>();
    bg->SetActive(false);
    shop = Make<ShopFrame>("Shop");
    settings = Make<SettingsFrame>("Settings");
    hud->frames = {shop, settings};
    Frames(1);
  }
  // The child is made before the frame component is added, and the panel is switched off last, so
  // each frame starts hidden with its main frame in place.
  template <class F>
  F* Make(const char* name) {
    platform::GameObject* o = Widget(name, {600, 600});
    Widget("Main", {600, 600}, o);
    F* f = &o->AddComponent<F>();
    o->SetActive(false);
    return f;
  }
  bool Shown(Frame* f) const { return f->gameObject().activeSelf(); }
};

TEST(HUD, InstanceIsCreatedOnceAndASecondHudIsRemoved) {
  PanelWorld w;
  TestHud* hud = TestHud::Instance();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->gameObject().name(), "TestHud");
  EXPECT_EQ(hud->created, 1);
  EXPECT_EQ(TestHud::Instance(), hud);
  platform::GameObject* other = platform::GameObject::Create("Other");
  auto& second = other->AddComponent<TestHud>();
  EXPECT_EQ(second.created, 0);
  // The handle tests false once the object is destroyed. One stepped frame completes the removal,
  // so the reference second must not be used after it.
  platform::Handle<platform::GameObject> gone = other;
  w.Frames(1);
  EXPECT_FALSE(gone);
  EXPECT_EQ(TestHud::Instance(), hud);
}

TEST(HUD, ShowsAFrameOnceFadesTheBackgroundInAndIsBusyMeanwhile) {
  HudFixture w;
  w.hud->Show<ShopFrame>(true, nullptr);
  EXPECT_TRUE(w.Shown(w.shop));
  EXPECT_TRUE(w.hud->IsBusy());
  EXPECT_TRUE(w.background->gameObject().activeSelf());
  EXPECT_EQ(w.background->color.a, 0);
  EXPECT_FLOAT_EQ(w.shop->MainFrame().transform().localScale().x, 0.5f);
  EXPECT_EQ(w.shop->MainFrame().name(), "Main") << "the only child is the main frame";
  w.Frames(17);
  EXPECT_TRUE(w.hud->IsBusy());
  // The 18th frame completes the 0.3 s; 17 frames are only 0.283 s. The background ends at alpha
  // 1, not at the 0.6 it was built with.
  w.Frames(1);
  EXPECT_FALSE(w.hud->IsBusy());
  EXPECT_FLOAT_EQ(w.background->color.a, 1);
  EXPECT_TRUE(w.background->gameObject().activeSelf()) << "the background stays behind the shown frame";
  EXPECT_FLOAT_EQ(w.shop->MainFrame().transform().localScale().x, 1);

  w.hud->Show<ShopFrame>(true, nullptr);
  EXPECT_EQ(w.hud->activings.size(), 1u) << "a shown frame is not queued twice";
  EXPECT_FALSE(w.hud->IsBusy());

  testing_support::ScopedLogCapture log;
  w.hud->Show<UnusedFrame>(true, nullptr);
  EXPECT_TRUE(log.Contains("Type UnusedFrame was not assign!")) << ::testing::PrintToString(log.lines());
}

TEST(HUD, BackHidesTheOldestAndRestoresTheNextThenClearsTheBackground) {
  HudFixture w;
  int hidden = 0;
  w.hud->Show<ShopFrame>(true, nullptr);
  w.Frames(20);
  w.hud->Show<SettingsFrame>(false, nullptr);
  w.Frames(20);
  ASSERT_EQ(w.hud->activings.size(), 2u);

  w.input.BackKey();
  w.Frames(1);
  EXPECT_TRUE(w.hud->IsBusy());
  w.input.BackKey();  // refused while busy
  w.Frames(18);
  EXPECT_FALSE(w.Shown(w.shop)) << "the oldest frame goes first";
  EXPECT_TRUE(w.Shown(w.settings));
  EXPECT_FALSE(w.hud->IsBusy());
  // One entry left shows that the second key press was dropped and not kept for later: had it run,
  // settings would be gone too.
  EXPECT_EQ(w.hud->activings.size(), 1u);

  w.hud->HideCurrent([&] { ++hidden; }, true);
  w.Frames(17);
  EXPECT_TRUE(w.background->gameObject().activeSelf());
  EXPECT_EQ(hidden, 0);
  w.Frames(1);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(w.Shown(w.settings));
  EXPECT_FALSE(w.background->gameObject().activeSelf());
  EXPECT_FALSE(w.hud->HasActiving());
  EXPECT_FALSE(w.hud->IsBusy());

  testing_support::ScopedLogCapture log;
  // LogEnable is global, so it is on for this one call and set back before the checks, which keeps
  // it out of later tests.
  Zelk::ZelkConfig::LogEnable = true;
  w.hud->HideCurrent(nullptr, true);
  Zelk::ZelkConfig::LogEnable = false;
  EXPECT_TRUE(log.Contains("Nothing activing to Hide!"));
  EXPECT_FALSE(w.hud->IsBusy());
}

TEST(HUD, HideAllSwitchesEveryFrameOffAtOnceAndKeepsTheQueue) {
  HudFixture w;
  w.hud->Show<ShopFrame>(false, nullptr);
  w.hud->Show<SettingsFrame>(false, nullptr);
  w.hud->HideAll();
  EXPECT_FALSE(w.Shown(w.shop));
  EXPECT_FALSE(w.Shown(w.settings));
  // Both entries stay queued although their objects are off, so the size of activings does not
  // tell how many frames are visible.
  EXPECT_EQ(w.hud->activings.size(), 2u);
  EXPECT_EQ(w.hud->Get<SettingsFrame>(), w.settings);
  EXPECT_EQ(w.hud->Get<UnusedFrame>(), nullptr);
}

}  // namespace
