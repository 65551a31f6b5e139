/*
 * Checks which widget a touch ends up at and what that widget makes of it. The tests build a fresh
 * UiWorld, place widgets relative to a screen centre of {540, 960} with y growing upwards, send
 * pointer input and then read listener counters, toggles or rectangles. Input comes in through
 * w.Tap and w.Drag, through a UiDriver that looks widgets up by name, or through w.input. With
 * w.input a frame is stepped after every event, so that press, move and release arrive in separate
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

using namespace platform;
using ui_test::UiWorld;

namespace {

// The listeners keep this object's address, so after Attach it must stay where it is for as long
// as the button can fire. The counts add up over a whole test and are never reset, which is why
// later expectations include earlier taps.
struct Counted {
  int clicks = 0, downs = 0, ups = 0;
  void Attach(Button& b) {
    b.onClick.AddListener([this] { ++clicks; });
    b.onPointerDown.AddListener([this] { ++downs; });
    b.onPointerUp.AddListener([this] { ++ups; });
  }
};

Button& MakeButton(UiWorld& w, const std::string& name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
  Image& img = w.Panel(name, at, size, parent);
  return img.gameObject().AddComponent<Button>();
}

TEST(UISystem, ATapReachesOnlyTheTopmostWidget) {
  UiWorld w;
  Counted under, over;
  under.Attach(MakeButton(w, "Under", {0, 0}, {400, 400}));
  over.Attach(MakeButton(w, "Over", {0, 0}, {200, 200}));   // later sibling: drawn on top
  w.Tap({540, 960});
  EXPECT_EQ(over.clicks, 1);
  EXPECT_EQ(under.clicks, 0);
  EXPECT_EQ(under.downs, 0);
  // Outside the top one but inside the lower one.
  w.Tap({540 + 150, 960});
  // x = 690 is past Over's right edge at 640 but short of Under's at 740.
  EXPECT_EQ(under.clicks, 1);
  EXPECT_EQ(over.clicks, 1);
}

TEST(UISystem, APictureThatCatchesTouchesShieldsWhatLiesUnderIt) {
  UiWorld w;
  Counted c;
  c.Attach(MakeButton(w, "Play", {0, 0}, {300, 300}));
  Image& cover = w.Panel("Cover", {0, 0}, {1080, 1920});
  w.Tap({540, 960});
  EXPECT_EQ(c.clicks, 0);
  cover.raycastTarget = false;   // a decoration lets touches through
  w.Tap({540, 960});
  EXPECT_EQ(c.clicks, 1);
  // A higher-order canvas is on top of a lower one whatever the creation order.
  auto* top = GameObject::Create("Overlay");
  top->AddComponent<Canvas>().sortingOrder = 5;
  Counted t;
  t.Attach(MakeButton(w, "OverlayButton", {0, 0}, {300, 300}, top));
  // Play's canvas now has order 10 against Overlay's 5, so Play wins although Overlay was created
  // later. The cover still lets touches through from the step before, so the tap takes Play's
  // count from 1 to 2.
  w.canvas->GetComponent<Canvas>()->sortingOrder = 10;
  w.Tap({540, 960});
  EXPECT_EQ(c.clicks, 2);
  EXPECT_EQ(t.clicks, 0);
}

TEST(Button, NotInteractableGetsNoClick) {
  UiWorld w;
  Counted c;
  Button& b = MakeButton(w, "Buy", {0, 0}, {300, 150});
  c.Attach(b);
  b.interactable = false;
  w.Tap({540, 960});
  // A click asked for by code is refused just like a tapped one; the zero below stands for both.
  b.Click();
  EXPECT_EQ(c.clicks, 0);
  // The press itself is still reported (press effects check for themselves), and the picture
  // shows the disabled tint.
  EXPECT_EQ(c.downs, 1);
  EXPECT_EQ(c.ups, 1);
  EXPECT_EQ(b.GetComponent<Image>()->tint, b.disabledColor);
  // A group above that is not interactable has the same effect.
  b.interactable = true;
  w.canvas->AddComponent<CanvasGroup>().interactable = false;
  w.Tap({540, 960});
  EXPECT_EQ(c.clicks, 0);
  // Switching only the group back makes the same tap count, so the group alone was holding the
  // click back.
  w.canvas->GetComponent<CanvasGroup>()->interactable = true;
  w.Tap({540, 960});
  EXPECT_EQ(c.clicks, 1);
}

TEST(Button, ReleasingElsewhereOrCancellingIsNoClick) {
  UiWorld w;
  Counted c;
  c.Attach(MakeButton(w, "Play", {0, 0}, {300, 150}));
  w.input.PointerDown(0, {540, 960});
  w.engine.StepFrames(1);
  // The button spans y 885 to 1035, so 1500 is well outside it. The release still goes to the
  // button that took the press, but a click needs the pointer to be over it at that moment.
  w.input.PointerMove(0, {540, 1500});
  w.engine.StepFrames(1);
  w.input.PointerUp(0, {540, 1500});
  w.engine.StepFrames(1);
  EXPECT_EQ(c.downs, 1);
  EXPECT_EQ(c.ups, 1);
  EXPECT_EQ(c.clicks, 0);
  w.input.PointerDown(0, {540, 960});
  w.engine.StepFrames(1);
  w.input.CancelAll();
  w.engine.StepFrames(2);
  EXPECT_EQ(c.clicks, 0);
  // The count carries over from the first half: a cancelled press also ends with a pointer-up, so
  // whatever began on the press can finish, but without a click.
  EXPECT_EQ(c.ups, 2);
}

TEST(Button, AThrowingListenerDoesNotStopTheOthers) {
  UiWorld w;
  testing_support::ScopedLogCapture log;
  Button& b = MakeButton(w, "Play", {0, 0}, {300, 150});
  int after = 0;
  // The throwing listener is added first, so the second one runs only if the exception is caught
  // around the single listener and not around the whole list.
  b.onClick.AddListener([] { throw std::runtime_error("boom"); });
  b.onClick.AddListener([&] { ++after; });
  w.Tap({540, 960});
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains("boom"));
}

TEST(ScrollRect, DraggingScrollsTheContentWithinItsBoundsAndCancelsTheClick) {
  UiWorld w;
  auto* view = w.Widget("List", {0, 0}, {600, 400});
  view->AddComponent<Image>().color = Color(0, 0, 0, 0.3f);   // catches drags between rows
  auto& scroll = view->AddComponent<ScrollRect>();
  auto* content = w.Widget("Content", {0, 0}, {600, 1000}, view);
  auto& cr = *content->GetComponent<RectTransform>();
  // The content hangs from the view's top edge and takes its width from it. anchoredPosition.y is
  // therefore the distance scrolled, from 0 to 1000 - 400 = 600.
  cr.anchorMin = {0, 1};
  cr.anchorMax = {1, 1};
  cr.pivot = {0.5f, 1};
  cr.sizeDelta = {0, 1000};
  scroll.content = content;
  Counted first, hidden;
  Button& top = MakeButton(w, "Row0", {0, -100}, {600, 200}, content);
  // Anchored to the content's top edge, the row has its centre at 1160 - 100 = 1060, which is
  // where the drag below starts.
  top.GetComponent<RectTransform>()->anchorMin = top.GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
  first.Attach(top);
  Button& low = MakeButton(w, "Row4", {0, -900}, {600, 200}, content);
  low.GetComponent<RectTransform>()->anchorMin = low.GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
  hidden.Attach(low);
  // No frame has run yet, so the rectangles must be laid out before a screen position is read.
  // Row4's centre comes out at 1160 - 900 = 260.
  w.ui.Layout();
  // Row4 lies below the viewport (y 760..1160): clipped, so a tap there reaches nothing in the list.
  glm::vec2 lowCentre = low.GetComponent<RectTransform>()->screenCenter();
  ASSERT_LT(lowCentre.y, 760);
  w.Tap(lowCentre);
  EXPECT_EQ(hidden.clicks, 0);

  // Drag up by 300 pixels, starting on Row0: the list scrolls, Row0 gets its release but no click.
  w.Drag({540, 1060}, {0, 100}, 3);
  EXPECT_EQ(first.downs, 1);
  EXPECT_EQ(first.ups, 1);
  EXPECT_EQ(first.clicks, 0);
  EXPECT_NEAR(cr.anchoredPosition.y, 300, 1e-3);

  // Dragging far past the end stops with the content's bottom at the viewport's bottom.
  w.input.PointerDown(0, {540, 800});
  w.engine.StepFrames(1);
  w.input.PointerMove(0, {540, 1900});
  w.engine.StepFrames(1);
  w.input.PointerUp(0, {540, 1900});
  w.engine.StepFrames(1);
  // The pointer travels 1100 from a scroll of 300, which would give 1400; the limit of 600 holds
  // it.
  EXPECT_NEAR(cr.anchoredPosition.y, 600, 1e-3);
  EXPECT_NEAR(scroll.normalizedPosition().y, 0, 1e-4);
  // Now Row4 is in view and takes a tap.
  w.Tap(low.GetComponent<RectTransform>()->screenCenter());
  // With the content raised by 600, Row4's centre has gone from 260 to 860, inside the viewport.
  EXPECT_EQ(hidden.clicks, 1);
}

TEST(ScrollRect, GlidesOnAfterAFlingSlowsDownAndStopsAtTheEnd) {
  for (bool inertia : {true, false}) {
    UiWorld w;
    auto* view = w.Widget("List", {0, 0}, {600, 400});
    view->AddComponent<Image>();
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.inertia = inertia;
    auto* content = w.Widget("Content", {0, 0}, {600, 3000}, view);
    auto& cr = *content->GetComponent<RectTransform>();
    // With the top as anchor and pivot, y runs from 0 to 3000 - 400 = 2600, the end tested below.
    cr.anchorMin = cr.anchorMax = cr.pivot = {0.5f, 1};
    scroll.content = content;
    // A quick flick: 60 pixels a frame for three frames, then release.
    w.input.PointerDown(0, {540, 900});
    w.engine.StepFrames(1);
    for (int i = 1; i <= 3; ++i) {
      w.input.PointerMove(0, {540, 900 + 60.0f * i});
      w.engine.StepFrames(1);
    }
    w.input.PointerUp(0, {540, 1080});
    w.engine.StepFrames(1);
    const float released = cr.anchoredPosition.y;
    // The frame of the release adds no movement of its own: three moves of 60 give exactly 180,
    // and gliding is measured from there.
    EXPECT_NEAR(released, 180, 1e-3);
    w.engine.StepFrames(10);
    const float later = cr.anchoredPosition.y;
    if (!inertia) {
      EXPECT_FLOAT_EQ(later, released);
      continue;
    }
    EXPECT_GT(later, released + 100);
    const float speedEarly = scroll.velocity().y;
    w.engine.StepFrames(30);
    EXPECT_LT(scroll.velocity().y, speedEarly);   // slowing down
    w.engine.StepFrames(600);
    EXPECT_LE(cr.anchoredPosition.y, 2600 + 1e-3);   // never past the end
    EXPECT_FLOAT_EQ(scroll.velocity().y, 0);
  }
}

TEST(ToggleGroup, KeepsExactlyOneToggleOn) {
  UiWorld w;
  auto& group = w.canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    Image& img = w.Panel("Tab" + std::to_string(i), {-300.0f + 300 * i, -800}, {250, 150});
    Toggle& t = img.gameObject().AddComponent<Toggle>();
    // The starting state is set before the listener is added and without notifying, so the change
    // counters start at zero.
    t.SetIsOnWithoutNotify(i == 0);
    t.SetGroup(&group);
    t.onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    tabs.push_back(&t);
  }
  UiDriver driver(w.engine);
  ASSERT_TRUE(driver.Press("Tab2"));
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  // The toggle the group switches off reports its change too, not only the one that was pressed.
  EXPECT_EQ(changes[0], 1);
  EXPECT_EQ(changes[2], 1);
  // Tapping the one that is on leaves it on.
  ASSERT_TRUE(driver.Press("Tab2"));
  EXPECT_TRUE(tabs[2]->isOn());
  EXPECT_EQ(changes[2], 1);
  EXPECT_EQ(group.ActiveToggle(), tabs[2]);
  // Only with this set may a tap turn off the last toggle that is on.
  group.allowSwitchOff = true;
  ASSERT_TRUE(driver.Click("Tab2"));
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(Slider, FollowsThePointerAlongItsLengthAndMovesItsFill) {
  UiWorld w;
  Image& track = w.Panel("Volume", {0, 0}, {800, 60});
  Slider& s = track.gameObject().AddComponent<Slider>();
  s.minValue = 0;
  s.maxValue = 10;
  s.wholeNumbers = true;
  // The fill has no size of its own, so the width read at the end comes from the slider.
  auto* fill = w.Widget("Fill", {0, 0}, {0, 0}, &track.gameObject());
  s.fillRect = fill;
  std::vector<float> seen;
  s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // Track spans x 140..940.
  w.input.PointerDown(0, {140 + 800 * 0.3f, 960});
  w.engine.StepFrames(1);
  w.input.PointerMove(0, {140 + 800 * 0.72f, 960});
  w.engine.StepFrames(1);
  w.input.PointerMove(0, {2000, 960});
  w.engine.StepFrames(1);
  w.input.PointerUp(0, {2000, 960});
  w.engine.StepFrames(1);
  // 0.3 of the range 0 to 10 gives 3, 0.72 gives 7.2 and is rounded to 7, and x = 2000 is past the
  // track's end and held at 10. The release at the same spot adds no further entry.
  EXPECT_EQ(seen, (std::vector<float>{3, 7, 10}));
  EXPECT_FLOAT_EQ(s.normalizedValue(), 1);
  s.SetValue(5);
  w.ui.Layout();
  // A value of 5 out of 10 fills half of the 800 wide track.
  EXPECT_NEAR(fill->GetComponent<RectTransform>()->screenRect().width, 400, 1e-3);
}

TEST(UiDriver, FindsWidgetsByNameOrPathAndReportsMissingOnes) {
  UiWorld w;
  auto* home = w.Widget("HomeUI", {0, 0}, {1080, 1920});
  Counted c;
  c.Attach(MakeButton(w, "Play", {0, -600}, {400, 160}, home));
  auto* shop = w.Widget("ShopUI", {0, 0}, {1080, 1920});
  Counted other;
  // Both buttons are called Play but lie apart, at y 360 and 1560, so neither covers the other and
  // the path alone decides which is pressed.
  other.Attach(MakeButton(w, "Play", {0, 600}, {400, 160}, shop));
  UiDriver driver(w.engine);
  ASSERT_TRUE(driver.Press("ShopUI/Play"));
  EXPECT_EQ(other.clicks, 1);
  EXPECT_EQ(c.clicks, 0);
  shop->SetActive(false);
  // With the shop switched off, the bare name can only mean the button under HomeUI.
  ASSERT_TRUE(driver.Press("Play"));
  EXPECT_EQ(c.clicks, 1);
  testing_support::ScopedLogCapture log;
  EXPECT_FALSE(driver.Press("ShopUI/Play"));   // hidden
  EXPECT_FALSE(driver.Click("Nothing"));
  EXPECT_TRUE(log.Contains("Nothing"));
}

}  // namespace
