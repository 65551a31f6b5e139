// The interface keeps what it knows of each widget (its parts, a text's measured size) between
// passes. These cases change a widget after it was laid out and check that touches, sizes and
// rows follow at once: a finger (or the widget driver) meets the widget where it is now.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/InterfaceWrites.h"
#include "platform/render/Font.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::UiWorld;

namespace {

struct Clicks {
  int count = 0, downs = 0;
  void Attach(Button& b) {
    b.onClick.AddListener([this] { ++count; });
    b.onPointerDown.AddListener([this] { ++downs; });
  }
};

Button& MakeButton(UiWorld& w, const std::string& name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
  return w.Panel(name, at, size, parent).gameObject().AddComponent<Button>();
}

glm::vec2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

}  // namespace

TEST(LayoutFreshness, AWidgetMovedByATweenIsPressedWhereItNowIs) {
  UiWorld w;
  w.engine.AddSystem<TweenSystem>();
  Clicks clicks;
  Button& button = MakeButton(w, "Moving", {-300, 0}, {200, 200});
  clicks.Attach(button);
  RectTransform& rect = *button.GetComponent<RectTransform>();
  w.engine.StepFrames(1);
  const glm::vec2 before = rect.screenCenter();
  DOAnchorPos(rect, {300, 0}, 0.5f).SetEase(Ease::Linear);
  w.engine.Advance(0.6f);
  const glm::vec2 after = rect.screenCenter();
  ASSERT_NEAR(after.x - before.x, 600, 0.01f);

  w.Tap(before);
  EXPECT_EQ(clicks.count, 0) << "nothing is left where it was";
  w.Tap(after);
  EXPECT_EQ(clicks.count, 1);

  // Half-way through a second move the driver presses it where it is at that moment.
  DOAnchorPos(rect, {-300, 0}, 1.0f).SetEase(Ease::Linear);
  w.engine.Advance(0.5f);
  ASSERT_GT(std::abs(rect.screenCenter().x - after.x), 100);
  ASSERT_TRUE(UiDriver(w.engine).Press("Moving"));
  EXPECT_EQ(clicks.count, 2);
}

TEST(LayoutFreshness, AChangedTextTakesItsNewSizeInItsRow) {
  UiWorld w;
  auto* row = w.Widget("Row", {0, 0}, {1000, 120});
  auto& h = row->AddComponent<HorizontalLayoutGroup>();
  h.childControlWidth = true;
  h.childForceExpandWidth = false;
  h.childAlignment = TextAnchor::MiddleLeft;
  auto* label = w.Widget("Label", {0, 0}, {10, 100}, row);
  Text& text = label->AddComponent<Text>();
  text.text = "Lv 1";
  text.fontSize = 50;
  text.raycastTarget = false;
  Clicks clicks;
  Button& after = MakeButton(w, "Buy", {0, 0}, {10, 100}, row);
  after.gameObject().AddComponent<LayoutElement>().preferredWidth = 200;
  clicks.Attach(after);
  w.engine.StepFrames(1);
  const float shortWidth = label->GetComponent<RectTransform>()->size().x;
  const Rect buyBefore = after.GetComponent<RectTransform>()->screenRect();
  ASSERT_GT(shortWidth, 0);
  EXPECT_FLOAT_EQ(text.preferredSize().x, shortWidth);

  // Longer, then bigger letters: the label widens each time and the button moves along.
  text.text = "Level 12 of 40";
  w.engine.StepFrames(1);
  const float longWidth = label->GetComponent<RectTransform>()->size().x;
  EXPECT_GT(longWidth, shortWidth * 2);
  EXPECT_FLOAT_EQ(text.preferredSize().x, longWidth);
  text.fontSize = 75;
  w.engine.StepFrames(1);
  EXPECT_NEAR(label->GetComponent<RectTransform>()->size().x, longWidth * 1.5f, 0.5f);
  const Rect buyAfter = after.GetComponent<RectTransform>()->screenRect();
  EXPECT_GT(buyAfter.x, buyBefore.x + 100);

  w.Tap(Centre(buyBefore));
  EXPECT_EQ(clicks.count, 0) << "the old place is now the label, which takes no touches";
  w.Tap(Centre(buyAfter));
  EXPECT_EQ(clicks.count, 1);

  // Back to the first words: the first size again.
  text.text = "Lv 1";
  text.fontSize = 50;
  w.engine.StepFrames(1);
  EXPECT_FLOAT_EQ(label->GetComponent<RectTransform>()->size().x, shortWidth);
}

TEST(LayoutFreshness, AnObjectActivatedIsLaidOutBeforeItsFirstTouch) {
  UiWorld w;
  auto* panel = w.Widget("Panel", {0, 0}, {1000, 200});
  panel->SetActive(false);
  auto& h = panel->AddComponent<HorizontalLayoutGroup>();
  h.childControlWidth = h.childForceExpandWidth = true;
  Clicks left, right;
  left.Attach(MakeButton(w, "Left", {0, 0}, {10, 200}, panel));
  right.Attach(MakeButton(w, "Right", {0, 0}, {10, 200}, panel));
  w.engine.StepFrames(2);

  // Activated between frames and tapped in the very next one: the row is arranged (two halves
  // of the panel, x 40..540 and 540..1040 on the 1080 wide screen) before the touch is routed.
  panel->SetActive(true);
  w.Tap({790, 960});
  EXPECT_EQ(right.count, 1);
  EXPECT_EQ(left.count, 0);
  w.Tap({290, 960});
  EXPECT_EQ(left.count, 1);
}

TEST(LayoutFreshness, PartsAddedOrRemovedAfterTheFirstPassTakePartAtOnce) {
  UiWorld w;
  Clicks under, over;
  under.Attach(MakeButton(w, "Under", {0, 0}, {400, 400}));
  auto* top = w.Widget("Top", {0, 0}, {200, 200});   // no picture yet: touches go through
  w.engine.StepFrames(1);
  w.Tap({540, 960});
  EXPECT_EQ(under.count, 1);

  Image& picture = top->AddComponent<Image>();
  over.Attach(top->AddComponent<Button>());
  w.Tap({540, 960});
  EXPECT_EQ(over.count, 1) << "a picture added later catches touches";
  EXPECT_EQ(under.count, 1);

  // A group that lets touches through, added to the top widget: the one under gets them again.
  top->AddComponent<CanvasGroup>().blocksRaycasts = false;
  w.Tap({540, 960});
  EXPECT_EQ(under.count, 2);
  EXPECT_EQ(over.count, 1);

  Object::Destroy(top->GetComponent<CanvasGroup>());
  w.engine.StepFrames(1);
  w.Tap({540, 960});
  EXPECT_EQ(over.count, 2);

  Object::Destroy(&picture);
  w.engine.StepFrames(1);
  w.Tap({540, 960});
  EXPECT_EQ(under.count, 3) << "with its picture gone the top widget no longer hides the other";
  EXPECT_EQ(over.count, 2);
}

namespace {
// Reads a widget's place on the screen in its Update, as game code does between the passes.
class PlaceReader : public Component {
 public:
  RectTransform* watched = nullptr;
  Rect seen;
  void Update() override {
    if (watched) seen = watched->screenRect();
  }
};
}  // namespace

TEST(LayoutFreshness, AWidgetSwitchedOnBetweenFramesIsLaidOutBeforeTheFrameReadsIt) {
  UiWorld w;
  auto* row = w.Widget("Row", {0, 0}, {1000, 200});
  auto& h = row->AddComponent<HorizontalLayoutGroup>();
  h.childControlWidth = h.childForceExpandWidth = true;
  w.Widget("First", {0, 0}, {10, 200}, row);
  auto* second = w.Widget("Second", {0, 0}, {10, 200}, row);
  second->SetActive(false);
  auto& reader = GameObject::Create("Reader")->AddComponent<PlaceReader>();
  reader.watched = second->GetComponent<RectTransform>();
  w.engine.StepFrames(3);

  // No finger, no other change: only the activation tells the interface to look again.
  second->SetActive(true);
  w.engine.StepFrames(1);
  EXPECT_TRUE(ui_test::Near(reader.seen, 540, 860, 500, 200)) << reader.seen.x << " " << reader.seen.width;
}

TEST(LayoutFreshness, AStillScreenIsLaidOutOnlyByItsDrawingPass) {
  UiWorld w;
  Clicks clicks;
  GameObject* button = &MakeButton(w, "Button", {0, 0}, {300, 300}).gameObject();
  clicks.Attach(*button->GetComponent<Button>());
  auto* extra = w.Widget("Extra", {0, 300}, {100, 100});
  w.engine.StepFrames(2);
  struct Case {
    const char* what;
    std::function<void()> change;
    uint64_t passes;   // in the next frame
  };
  const Case cases[] = {
      {"nothing", [] {}, 1},
      // The press and release change the button's tint, which the drawing pass shows in the
      // same frame: the frame after finds nothing new.
      {"a finger goes down on the button", [&] { w.input.PointerDown(0, {540, 960}); }, 1},
      {"the finger stays", [] {}, 1},
      {"the finger lifts", [&] { w.input.PointerUp(0, {540, 960}); }, 1},
      {"nothing after the tap", [] {}, 1},
      {"a widget switched off", [&] { extra->SetActive(false); }, 2},
      {"a widget switched on", [&] { extra->SetActive(true); }, 2},
      {"a component added", [&] { extra->AddComponent<Image>(); }, 2},
      {"a widget moved under another parent", [&] { extra->transform().SetParent(&button->transform()); }, 2},
      {"the widget moved back to the canvas", [&] { extra->transform().SetParent(&w.canvas->transform()); }, 2},
      {"a widget put last among its siblings", [&] { button->transform().SetAsLastSibling(); }, 2},
      {"the screen resized", [&] { w.input.SetScreenSize(720, 1280); }, 2},
      {"nothing again", [] {}, 1},
  };
  for (const Case& c : cases) {
    const uint64_t before = w.ui.passCount();
    c.change();
    w.engine.StepFrames(1);
    EXPECT_EQ(w.ui.passCount() - before, c.passes) << c.what;
  }
  EXPECT_EQ(clicks.count, 1);
}

namespace {
// An interface nothing draws (the headless program): only the UI's own pass at the start of a
// frame lays it out, and only when something it reads changed.
struct Undrawn {
  UiWorld w{1080, 1920, false};
  uint64_t PassesIn(int frames) {
    const uint64_t before = w.ui.passCount();
    w.engine.StepFrames(frames);
    return w.ui.passCount() - before;
  }
};
}  // namespace

TEST(LayoutFreshness, AnUndrawnInterfaceLaysOutOnlyWhenSomethingItReadsChanged) {
  Undrawn u;
  UiWorld& w = u.w;
  Clicks clicks;
  Button& button = MakeButton(w, "Button", {0, 0}, {300, 300});
  clicks.Attach(button);
  RectTransform& rect = *button.GetComponent<RectTransform>();
  auto* row = w.Widget("Row", {0, 600}, {1000, 120});
  auto& h = row->AddComponent<HorizontalLayoutGroup>();
  h.childControlWidth = true;
  h.childForceExpandWidth = false;
  Text& measured = w.Widget("Measured", {0, 0}, {10, 100}, row)->AddComponent<Text>();
  measured.text = "12";
  Text& loose = w.Widget("Loose", {0, -600}, {400, 100})->AddComponent<Text>();
  loose.text = "12";
  Image& picture = w.Panel("Picture", {0, -300}, {100, 100});
  Slider& slider = w.Panel("Slider", {0, 300}, {600, 60}).gameObject().AddComponent<Slider>();
  slider.fillRect = w.Widget("Fill", {0, 0}, {0, 0}, &slider.gameObject());
  auto& group = row->AddComponent<CanvasGroup>();
  EXPECT_GE(u.PassesIn(3), 1u);
  ASSERT_EQ(u.PassesIn(3), 0u) << "a still interface settles";
  uint64_t touchFramePasses = 0;
  auto step = [&] { touchFramePasses += u.PassesIn(1); };

  struct Case {
    const char* what;
    std::function<void()> change;
    uint64_t passes;   // in the next frame
  };
  const Case cases[] = {
      {"nothing", [] {}, 0},
      // A touch is handled after the frame's pass: what it changes is laid out in the next one.
      {"a finger down where nothing takes touches", [&] { w.input.PointerDown(1, {100, 100}); step(); }, 0},
      {"that finger held and moving", [&] { w.input.PointerMove(1, {300, 200}); step(); }, 0},
      {"that finger lifted", [&] { w.input.PointerUp(1, {300, 200}); step(); }, 0},
      {"a finger down on the button (it shows pressed)", [&] { w.input.PointerDown(0, {540, 960}); step(); }, 1},
      {"the finger held on it", [&] { step(); }, 0},
      {"the finger lifted (the tint goes back)", [&] { w.input.PointerUp(0, {540, 960}); step(); }, 1},
      {"the button moved", [&] { rect.anchoredPosition += glm::vec2(50, 0); }, 1},
      {"the button scaled through its transform", [&] { rect.transform().SetLocalScale({1.2f, 1.2f, 1}); }, 1},
      {"the button grown", [&] { rect.sizeDelta += glm::vec2(0, 10); }, 1},
      {"the button switched to not interactable", [&] { button.interactable = false; }, 1},
      {"and back", [&] { button.interactable = true; }, 1},
      {"a text its row measures", [&] { measured.text = "12345"; }, 1},
      {"a text nothing measures (drawing only)", [&] { loose.text = "12345"; }, 0},
      {"a picture's colour (drawing only)", [&] { picture.color = Color(1, 0, 0, 1); }, 0},
      {"a picture no longer catching touches", [&] { picture.raycastTarget = false; }, 1},
      {"a group letting touches through", [&] { group.blocksRaycasts = false; }, 1},
      {"the row's spacing", [&] { h.spacing = 12; }, 1},
      {"the measured text's size", [&] { measured.fontSize = 60; }, 1},
      {"a layout element's preferred width", [&] { measured.gameObject().AddComponent<LayoutElement>(); }, 1},
      {"its width set", [&] { measured.GetComponent<LayoutElement>()->preferredWidth = 300; }, 1},
      {"the slider's range", [&] { slider.maxValue = 4; }, 1},
      {"the canvas's order", [&] { w.canvas->GetComponent<Canvas>()->sortingOrder = 3; }, 1},
      {"nothing at the end", [] {}, 0},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(u.PassesIn(1), c.passes) << c.what;
    EXPECT_EQ(u.PassesIn(1), 0u) << "settled after: " << c.what;
  }
  EXPECT_EQ(touchFramePasses, 0u) << "the frames that handled the touches needed no pass of their own";
  EXPECT_EQ(clicks.count, 1);
}

namespace {
struct RoadPart : platform::Component {};
}  // namespace

// Objects coming and going on the road (shots, pickups) change the scenes' shape but none of the
// interface's trees: the interface does not lay out for them. Changes in or around its trees do.
TEST(LayoutFreshness, AnUndrawnInterfaceLaysOutForChangesInItsTreesOnly) {
  Undrawn u;
  UiWorld& w = u.w;
  Button& button = MakeButton(w, "Button", {0, 0}, {300, 300});
  GameObject* road = GameObject::Create("Road");
  GameObject* shotTemplate = GameObject::Create("Shot");
  shotTemplate->SetActive(false);
  GameObject* shot = nullptr;
  GameObject* holder = GameObject::Create("Holder");  // a plain object that will carry a canvas
  GameObject* plainInCanvas = nullptr;
  EXPECT_GE(u.PassesIn(3), 1u);
  ASSERT_EQ(u.PassesIn(3), 0u) << "a still interface settles";

  struct Case {
    const char* what;
    std::function<void()> change;
    bool laysOut;  // in the next two frames (a destroyed object goes at the end of its frame)
  };
  const Case cases[] = {
      {"a road object made", [&] { GameObject::Create("Pickup", &road->transform()); }, false},
      {"a part added to the road", [&] { road->AddComponent<RoadPart>(); }, false},
      {"that part switched off", [&] { road->GetComponent<RoadPart>()->SetEnabled(false); }, false},
      {"the road switched off and on", [&] { road->SetActive(false); road->SetActive(true); }, false},
      {"a shot copied onto the road", [&] { shot = Object::Instantiate(*shotTemplate, &road->transform()); shot->SetActive(true); }, false},
      {"the shot destroyed", [&] { Object::Destroy(shot); }, false},
      {"a plain object put under the canvas", [&] { plainInCanvas = GameObject::Create("Plain", &w.canvas->transform()); }, true},
      {"that plain object switched off", [&] { plainInCanvas->SetActive(false); }, true},
      {"a part added to it", [&] { plainInCanvas->AddComponent<RoadPart>(); }, true},
      {"a screen rectangle added to the plain holder", [&] { holder->AddComponent<RectTransform>(); }, true},
      {"a canvas added to it", [&] { holder->AddComponent<Canvas>(); }, true},
      {"the canvas holder put under the road", [&] { holder->transform().SetParent(&road->transform()); }, true},
      {"the road, now above a canvas, switched off", [&] { road->SetActive(false); }, true},
      {"the button copied", [&] { Object::Instantiate(button.gameObject(), &w.canvas->transform()); }, true},
      {"the button destroyed", [&] { Object::Destroy(&button.gameObject()); }, true},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(u.PassesIn(2) > 0, c.laysOut) << c.what;
    EXPECT_EQ(u.PassesIn(2), 0u) << "settled after: " << c.what;
  }
}

// What a skipped pass would have given must already be there: each widget below is changed
// between frames without anything the scenes' shape counts, then read, pressed or touched.
TEST(LayoutFreshness, AnUndrawnInterfaceMeetsTouchesAndReadersWhereThingsNowAre) {
  Undrawn u;
  UiWorld& w = u.w;
  Clicks clicks;
  Button& button = MakeButton(w, "Button", {-300, 0}, {200, 200});
  clicks.Attach(button);
  RectTransform& rect = *button.GetComponent<RectTransform>();
  Image& track = w.Panel("Track", {0, -600}, {800, 60});
  Slider& slider = track.gameObject().AddComponent<Slider>();
  auto* fill = w.Widget("Fill", {0, 0}, {0, 0}, &track.gameObject());
  slider.fillRect = fill;
  slider.maxValue = 10;
  slider.SetValue(5);
  u.PassesIn(3);

  // Moved: a touch that begins on its new place presses it, the old place is empty.
  const glm::vec2 before = rect.screenCenter();
  rect.anchoredPosition = {300, 0};
  const glm::vec2 after = rect.screenCenter();
  w.Tap(before);
  EXPECT_EQ(clicks.downs, 0) << "pressed where it was";
  EXPECT_EQ(clicks.count, 0);
  w.Tap(after);
  EXPECT_EQ(clicks.downs, 1);
  EXPECT_EQ(clicks.count, 1);

  // Held: pressed tint while the finger stays, normal again once it lifts.
  Image& look = *button.GetComponent<Image>();
  w.input.PointerDown(0, after);
  w.engine.StepFrames(3);
  EXPECT_EQ(look.tint, button.pressedColor);
  w.input.PointerUp(0, after);
  w.engine.StepFrames(1);
  EXPECT_EQ(look.tint, button.pressedColor) << "the release is seen after this frame's pass";
  w.engine.StepFrames(1);
  EXPECT_EQ(look.tint, button.normalColor);
  EXPECT_EQ(clicks.count, 2);

  // Locked by a group above it: the disabled tint, and a tap does nothing.
  auto& lock = w.canvas->AddComponent<CanvasGroup>();
  w.engine.StepFrames(1);
  lock.interactable = false;
  w.engine.StepFrames(1);
  EXPECT_EQ(look.tint, button.disabledColor);
  w.Tap(after);
  EXPECT_EQ(clicks.count, 2);
  lock.interactable = true;
  w.engine.StepFrames(2);

  // A slider's range changed: its fill follows at the next pass (half of 800 -> a quarter).
  const float fullWidth = 800;
  ASSERT_NEAR(fill->GetComponent<RectTransform>()->screenRect().width, fullWidth / 2, 1e-3);
  slider.maxValue = 20;
  w.engine.StepFrames(1);
  EXPECT_NEAR(fill->GetComponent<RectTransform>()->screenRect().width, fullWidth / 4, 1e-3);

  // Dragged along: the value follows the finger frame by frame.
  const Rect t = track.GetComponent<RectTransform>()->screenRect();
  w.input.PointerDown(0, {t.x + t.width * 0.1f, t.y + 30});
  w.engine.StepFrames(1);
  for (float f : {0.3f, 0.6f, 0.9f}) {
    w.input.PointerMove(0, {t.x + t.width * f, t.y + 30});
    w.engine.StepFrames(1);
    EXPECT_NEAR(slider.normalizedValue(), f, 1e-4);
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->screenRect().width, t.width * f, 1e-2);
  }
  w.input.PointerUp(0, {t.x + t.width * 0.9f, t.y + 30});
  w.engine.StepFrames(1);
}

TEST(LayoutFreshness, AnUndrawnScrollViewGlidesEveryFrameUntilItStops) {
  Undrawn u;
  UiWorld& w = u.w;
  auto* view = w.Widget("List", {0, 0}, {600, 400});
  view->AddComponent<Image>();
  auto& scroll = view->AddComponent<ScrollRect>();
  auto* content = w.Widget("Content", {0, 0}, {600, 3000}, view);
  auto& cr = *content->GetComponent<RectTransform>();
  cr.anchorMin = cr.anchorMax = cr.pivot = {0.5f, 1};
  scroll.content = content;
  u.PassesIn(2);
  w.Drag({540, 900}, {0, 60}, 3);
  EXPECT_NEAR(cr.anchoredPosition.y, 180, 1e-3);
  // Gliding: one pass a frame, each moving the content a little less.
  float last = cr.anchoredPosition.y, lastStep = 1e9f;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(u.PassesIn(1), 1u);
    const float step = cr.anchoredPosition.y - last;
    EXPECT_GT(step, 0);
    EXPECT_LT(step, lastStep);
    last = cr.anchoredPosition.y;
    lastStep = step;
  }
  w.engine.StepFrames(600);
  EXPECT_FLOAT_EQ(scroll.velocity().y, 0);
  EXPECT_EQ(u.PassesIn(5), 0u) << "stopped: nothing to lay out";
}

// A pass can leave a value other than it found it (a list sizing itself to its rows); if outside
// code then puts the old value back, the record alone would match and hide that a pass would
// change it again.
TEST(LayoutFreshness, APassThatMovedWhatItReadIsFollowedByAnother) {
  Undrawn u;
  UiWorld& w = u.w;
  auto* list = w.Widget("List", {0, 0}, {400, 100});
  auto& v = list->AddComponent<VerticalLayoutGroup>();
  v.fitContentHeight = true;
  v.childControlHeight = true;
  auto* rowObject = w.Widget("Row", {0, 0}, {400, 10}, list);
  auto& element = rowObject->AddComponent<LayoutElement>();
  element.preferredHeight = 100;
  u.PassesIn(3);
  RectTransform& lr = *list->GetComponent<RectTransform>();
  ASSERT_NEAR(lr.size().y, 100, 1e-3);

  element.preferredHeight = 300;
  const glm::vec2 old = lr.sizeDelta;
  w.engine.StepFrames(1);
  ASSERT_NEAR(lr.size().y, 300, 1e-3);
  lr.sizeDelta = old;   // put back as the pass found it
  w.engine.StepFrames(1);
  EXPECT_NEAR(lr.size().y, 300, 1e-3) << "the list sizes itself to its row again";
}

TEST(LayoutFreshness, RefreshLaysOutOnlyWhenTheLastPassNoLongerHolds) {
  Undrawn u;
  UiWorld& w = u.w;
  Button& button = MakeButton(w, "Button", {0, 0}, {300, 300});
  u.PassesIn(2);
  const uint64_t seen = w.ui.passCount();
  EXPECT_FALSE(w.ui.Refresh());
  EXPECT_EQ(w.ui.passCount(), seen);
  button.GetComponent<RectTransform>()->anchoredPosition = {200, 0};
  EXPECT_TRUE(w.ui.Refresh());
  EXPECT_EQ(w.ui.passCount(), seen + 1);
  EXPECT_EQ(w.ui.RaycastTopmost({540 + 200, 960}), &button.gameObject());
  EXPECT_FALSE(w.ui.Refresh());
}

// Each value a pass reads counts its writes: a new value costs a pass in the next frame; the same
// value given again, a change on the road or a drawing-only colour counts nothing, and a still
// frame then costs not even a look at the record.
TEST(LayoutFreshness, EveryNewValueAPassReadsIsCountedAndNothingElseIs) {
  Undrawn u;
  UiWorld& w = u.w;
  Canvas& canvas = *w.canvas->GetComponent<Canvas>();
  Button& button = MakeButton(w, "Button", {0, 0}, {300, 300});
  RectTransform& rect = *button.GetComponent<RectTransform>();
  Transform& place = rect.transform();
  Image& face = *button.GetComponent<Image>();
  Image& picture = w.Panel("Picture", {-300, -300}, {100, 100});
  auto* row = w.Widget("Row", {0, 600}, {1000, 120});
  auto& h = row->AddComponent<HorizontalLayoutGroup>();
  h.childControlWidth = true;
  h.childForceExpandWidth = false;
  auto& group = row->AddComponent<CanvasGroup>();
  Text& measured = w.Widget("Measured", {0, 0}, {10, 100}, row)->AddComponent<Text>();
  measured.text = "12";
  auto& element = measured.gameObject().AddComponent<LayoutElement>();
  Text& loose = w.Widget("Loose", {0, -800}, {400, 100})->AddComponent<Text>();
  auto* grid = w.Widget("Grid", {0, -500}, {600, 200});
  auto& g = grid->AddComponent<GridLayoutGroup>();
  w.Widget("Cell", {0, 0}, {10, 10}, grid);
  Slider& slider = w.Panel("Slider", {0, 300}, {600, 60}).gameObject().AddComponent<Slider>();
  slider.fillRect = w.Widget("Fill", {0, 0}, {0, 0}, &slider.gameObject());
  GameObject* knob = w.Widget("Knob", {0, 0}, {20, 20}, &slider.gameObject());
  auto* view = w.Widget("View", {300, -300}, {200, 200});
  auto& scroll = view->AddComponent<ScrollRect>();
  scroll.content = w.Widget("Content", {0, 0}, {200, 600}, view);
  GameObject* otherContent = w.Widget("Other content", {0, 0}, {200, 900}, view);
  GameObject* road = GameObject::Create("Road");
  GameObject* pickup = GameObject::Create("Pickup", &road->transform());
  GameObject* hidden = w.Widget("Hidden", {0, 0}, {100, 100});   // a widget on a screen not shown
  hidden->SetActive(false);
  const std::shared_ptr<Font> ownFont = Font::Load(Font::DefaultPath());
  const std::string defaultPath = Font::DefaultPath();
  ASSERT_TRUE(Font::Default() && ownFont) << "the tests' font";
  u.PassesIn(3);
  ASSERT_EQ(u.PassesIn(2), 0u) << "a still interface settles";

  struct Case {
    const char* what;
    std::function<void()> change;
    uint64_t passes;   // in the next frame
    bool counted;      // the change made InterfaceWrites grow
  };
  const Case cases[] = {
      // New values: one row per kind of value a pass reads.
      {"anchorMin", [&] { rect.anchorMin = {0.4f, 0.5f}; }, 1, true},
      {"anchorMax", [&] { rect.anchorMax = {0.6f, 0.5f}; }, 1, true},
      {"pivot", [&] { rect.pivot = {0, 0}; }, 1, true},
      {"anchoredPosition", [&] { rect.anchoredPosition = {50, 0}; }, 1, true},
      {"sizeDelta", [&] { rect.sizeDelta = {rect.sizeDelta.x, 320}; }, 1, true},
      {"the widget's local position", [&] { place.SetLocalPosition({10, 0, 0}); }, 1, true},
      {"the widget's local scale", [&] { place.SetLocalScale({1.2f, 1.2f, 1}); }, 1, true},
      {"the canvas's reference size", [&] { canvas.referenceResolution = {720, 1280}; }, 1, true},
      {"the canvas's match", [&] { canvas.matchWidthOrHeight = 1; }, 1, true},
      {"the canvas's order", [&] { canvas.sortingOrder = 3; }, 1, true},
      {"a group's alpha", [&] { group.alpha = 0.5f; }, 1, true},
      {"a group's interactable", [&] { group.interactable = false; }, 1, true},
      {"a group's blocksRaycasts", [&] { group.blocksRaycasts = false; }, 1, true},
      {"a row's padding", [&] { h.padding.left = 5; }, 1, true},
      {"a row's alignment", [&] { h.childAlignment = TextAnchor::MiddleCenter; }, 1, true},
      {"a row fitting its height", [&] { h.fitContentHeight = true; }, 1, true},
      {"a row fitting its width", [&] { h.fitContentWidth = true; }, 1, true},
      {"a row's spacing", [&] { h.spacing = 12; }, 1, true},
      {"a row's height control", [&] { h.childControlHeight = true; }, 1, true},
      {"a row's height expansion", [&] { h.childForceExpandHeight = false; }, 1, true},
      {"a grid's cells", [&] { g.cellSize = {50, 50}; }, 1, true},
      {"a grid's spacing", [&] { g.spacing = {4, 4}; }, 1, true},
      {"a grid's constraint", [&] { g.constraint = GridLayoutGroup::Constraint::FixedColumnCount; }, 1, true},
      {"a grid's column count", [&] { g.constraintCount = 3; }, 1, true},
      {"a layout element ignored", [&] { element.ignoreLayout = true; }, 1, true},
      {"and taking part again", [&] { element.ignoreLayout = false; }, 1, true},
      {"a preferred width", [&] { element.preferredWidth = 300; }, 1, true},
      {"a preferred height", [&] { element.preferredHeight = 80; }, 1, true},
      {"a measured text", [&] { measured.text += "345"; }, 1, true},
      {"its alignment", [&] { measured.alignment = TextAnchor::UpperLeft; }, 1, true},
      {"its size", [&] { measured.fontSize = 60; }, 1, true},
      {"the default font", [&] { Font::SetDefaultPath("/no/such/font.ttf"); }, 1, true},
      {"the default font back", [&] { Font::SetDefaultPath(defaultPath); }, 1, true},
      {"a font of its own", [&] { measured.font = ownFont; }, 1, true},
      {"a picture no longer catching touches", [&] { picture.raycastTarget = false; }, 1, true},
      {"a tint set from outside (the pass puts it back)", [&] { face.tint = Color(1, 0, 0, 1); }, 1, true},
      {"a button not interactable", [&] { button.interactable = false; }, 1, true},
      {"and interactable", [&] { button.interactable = true; }, 1, true},
      {"a finger down on it (pressed)", [&] { w.input.PointerDown(0, rect.screenCenter()); w.engine.StepFrames(1); EXPECT_TRUE(button.isPressed()); }, 1, true},
      {"the finger lifted", [&] { w.input.PointerUp(0, rect.screenCenter()); w.engine.StepFrames(1); }, 1, true},
      {"its normal colour", [&] { button.normalColor = Color(0.9f, 0.9f, 0.9f, 1); }, 1, true},
      {"its pressed colour", [&] { button.pressedColor = Color(0.5f, 0.5f, 0.5f, 1); }, 1, true},
      {"its disabled colour", [&] { button.disabledColor = Color(0.1f, 0.1f, 0.1f, 1); }, 1, true},
      {"its target", [&] { button.targetGraphic = &picture; }, 1, true},
      {"the tint of that other widget set from outside", [&] { picture.tint = Color(0, 0, 1, 1); }, 1, true},
      {"a slider's minimum", [&] { slider.minValue = -1; }, 1, true},
      {"its maximum", [&] { slider.maxValue = 4; }, 1, true},
      {"its value", [&] { slider.SetValue(2); }, 1, true},
      {"its direction", [&] { slider.vertical = true; }, 1, true},
      {"its fill", [&] { slider.fillRect = knob; }, 1, true},
      {"its handle", [&] { slider.handleRect = knob; }, 1, true},
      {"a scroll view's content", [&] { scroll.content = otherContent; }, 1, true},
      {"its horizontal", [&] { scroll.horizontal = true; }, 1, true},
      {"its vertical", [&] { scroll.vertical = false; }, 1, true},
      // Counted, looked at, no pass.
      {"a text measured, written and written back", [&] { measured.text = "x"; measured.text = "12345"; }, 0, true},
      {"a position written and written back", [&] { rect.anchoredPosition += glm::vec2(7, 0); rect.anchoredPosition -= glm::vec2(7, 0); }, 0, true},
      // Not counted at all.
      {"the same anchors", [&] { rect.anchorMin = rect.anchorMin.value(); rect.anchorMax = {0.6f, 0.5f}; }, 0, false},
      {"the same position and size", [&] { rect.anchoredPosition = {50, 0}; rect.sizeDelta = rect.sizeDelta.value(); }, 0, false},
      {"the same local position and scale", [&] { place.SetLocalPosition(place.localPosition()); place.SetLocalScale({1.2f, 1.2f, 1}); }, 0, false},
      {"the same canvas settings", [&] { canvas.sortingOrder = 3; canvas.matchWidthOrHeight = 1; canvas.referenceResolution = {720, 1280}; }, 0, false},
      {"the same group settings", [&] { group.alpha = 0.5f; group.interactable = false; }, 0, false},
      {"the same row and grid settings", [&] { h.spacing = 12; h.padding.left = 5; g.cellSize = {50, 50}; g.constraintCount = 3; }, 0, false},
      {"the same layout element", [&] { element.preferredWidth = 300; element.ignoreLayout = false; }, 0, false},
      {"the same text, size and font", [&] { measured.text = "12345"; measured.fontSize = 60; measured.font = ownFont; }, 0, false},
      {"the same default font path", [&] { Font::SetDefaultPath(defaultPath); }, 0, false},
      {"the same button settings", [&] { button.interactable = true; button.targetGraphic = &picture; button.normalColor = Color(0.9f, 0.9f, 0.9f, 1); }, 0, false},
      {"the same slider settings", [&] { slider.SetValue(2); slider.maxValue = 4; slider.fillRect = knob; }, 0, false},
      {"the same scroll view settings", [&] { scroll.content = otherContent; scroll.vertical = false; }, 0, false},
      {"a picture's colour (drawing only)", [&] { picture.color = Color(0, 1, 0, 1); }, 0, false},
      {"a text nothing measures", [&] { loose.text = "hello"; }, 0, false},
      {"a road object moved and scaled", [&] { road->transform().SetLocalPosition({1, 2, 3}); pickup->transform().SetLocalScale({2, 2, 2}); }, 0, false},
      {"a hidden widget moved and scaled", [&] { hidden->transform().SetLocalPosition({5, 5, 0}); hidden->transform().SetLocalScale({0.5f, 0.5f, 1}); }, 0, false},
      // Another interface laid out since: the stamps on this one's widgets are no longer the
      // latest, so their moves go uncounted and the count is not trusted.
      {"another interface's pass, then the button moved", [&] { InterfaceWrites::BeginPass(); place.SetLocalPosition({20, 0, 0}); }, 1, false},
  };
  for (const Case& c : cases) {
    const uint64_t writes = InterfaceWrites::Count();
    c.change();
    EXPECT_EQ(InterfaceWrites::Count() != writes, c.counted) << c.what;
    EXPECT_EQ(u.PassesIn(1), c.passes) << c.what;
    u.PassesIn(3);
    const uint64_t looks = w.ui.lookCount();
    EXPECT_EQ(u.PassesIn(2), 0u) << "settled after: " << c.what;
    EXPECT_EQ(w.ui.lookCount(), looks) << "a still frame looks at nothing after: " << c.what;
  }
}
