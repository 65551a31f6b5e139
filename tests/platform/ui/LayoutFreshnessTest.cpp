// The interface keeps what it knows of each widget (its parts, a text's measured size) between
// passes. These cases change a widget after it was laid out and check that touches, sizes and
// rows follow at once: a finger (or the widget driver) meets the widget where it is now.
#include <gtest/gtest.h>

#include <functional>

#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::UiWorld;

namespace {

struct Clicks {
  int count = 0;
  void Attach(Button& b) { b.onClick.AddListener([this] { ++count; }); }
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
      {"a finger goes down", [&] { w.input.PointerDown(0, {540, 960}); }, 2},
      {"the finger stays", [] {}, 2},
      {"the finger lifts", [&] { w.input.PointerUp(0, {540, 960}); }, 2},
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
