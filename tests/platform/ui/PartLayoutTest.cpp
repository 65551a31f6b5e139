// When a few widgets change between frames, the interface lays out again only what they can
// affect. These cases make one change to two builds of the same screen, lay out one that way
// and the other with a pass over everything, and compare what the two are left with: every
// widget's rectangle and tint, the list touches are matched against, and what the next frame
// makes of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/engine/InterfaceWrites.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::UiWorld;

namespace {

// One screen with a bit of everything: a free panel with a button (and a switched-off badge under
// it), a row a layout group arranges (a label it measures, a button of a set width, a tail), a
// canvas inside the canvas, a scrolling list in a pane, a slider, and a button that tints another object.
struct Board {
  UiWorld w{1080, 1920, false};
  GameObject* free;
  CanvasGroup* freeGroup;
  Button* child;
  GameObject* hidden;
  GameObject* row;
  Text* label;
  Button* buy;
  GameObject* tail;
  Canvas* inner;
  GameObject* innerPanel;
  GameObject* pane;
  GameObject* content;
  GameObject* listRow;
  Slider* slider;
  GameObject* fill;
  Button* tinter;
  GameObject* popup;
  GameObject* icon;
  Text* barLabel;
  GameObject* crate;

  Board() {
    free = &w.Panel("Free", {-300, 600}, {300, 300}).gameObject();
    freeGroup = &free->AddComponent<CanvasGroup>();
    child = &w.Panel("Child", {0, 0}, {100, 100}, free).gameObject().AddComponent<Button>();
    hidden = &w.Panel("Badge", {40, 40}, {60, 60}, &child->gameObject()).gameObject();
    hidden->SetActive(false);

    row = w.Widget("Row", {0, 200}, {1000, 120});
    auto& h = row->AddComponent<HorizontalLayoutGroup>();
    h.childControlWidth = true;
    h.childForceExpandWidth = false;
    h.childAlignment = TextAnchor::MiddleCenter;
    label = &w.Widget("Label", {0, 0}, {10, 100}, row)->AddComponent<Text>();
    label->text = "Lv 1";
    label->fontSize = 50;
    buy = &w.Panel("Buy", {0, 0}, {10, 100}, row).gameObject().AddComponent<Button>();
    buy->gameObject().AddComponent<LayoutElement>().preferredWidth = 200;
    tail = &w.Panel("Tail", {0, 0}, {10, 100}, row).gameObject();
    tail->AddComponent<LayoutElement>().preferredWidth = 150;

    GameObject* innerHolder = w.Widget("Inner", {300, 600}, {300, 300});
    inner = &innerHolder->AddComponent<Canvas>();
    innerPanel = &w.Panel("InnerPanel", {0, 0}, {120, 120}, innerHolder).gameObject();

    pane = w.Widget("Pane", {0, -300}, {700, 500});
    GameObject* view = &w.Panel("List", {0, 0}, {600, 400}, pane).gameObject();
    auto& scroll = view->AddComponent<ScrollRect>();
    content = w.Widget("Content", {0, 0}, {600, 1000}, view);
    auto& cr = *content->GetComponent<RectTransform>();
    cr.anchorMin = {0, 1};
    cr.anchorMax = {1, 1};
    cr.pivot = {0.5f, 1};
    cr.sizeDelta = {0, 1000};
    scroll.content = content;
    listRow = &w.Panel("ListRow", {0, -100}, {600, 200}, content).gameObject();
    listRow->GetComponent<RectTransform>()->anchorMin = listRow->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};

    Image& track = w.Panel("Volume", {-200, -700}, {500, 60});
    slider = &track.gameObject().AddComponent<Slider>();
    fill = &w.Panel("Fill", {0, 0}, {0, 0}, &track.gameObject()).gameObject();
    slider->fillRect = fill;
    slider->handleRect = &w.Panel("Knob", {0, 0}, {40, 80}, &track.gameObject()).gameObject();
    slider->SetValueWithoutNotify(0.25f);

    Image& face = w.Panel("Face", {300, -700}, {200, 100});
    tinter = &w.Widget("Tinter", {0, 0}, {240, 140}, &face.gameObject())->AddComponent<Button>();
    tinter->targetGraphic = &face;

    // A popup several levels deep: a faded frame, a strip whose group lets touches through, a
    // window that clips a button half outside it, an icon on the button.
    popup = &w.Panel("Popup", {350, 150}, {300, 300}).gameObject();
    GameObject* frame = &w.Panel("Frame", {0, 0}, {260, 260}, popup).gameObject();
    frame->AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject* strip = w.Widget("Strip", {0, -100}, {200, 40}, frame);
    strip->AddComponent<CanvasGroup>().blocksRaycasts = false;
    w.Panel("Under the strip", {0, 0}, {100, 30}, strip);
    GameObject* window = &w.Panel("Window", {0, 40}, {200, 120}, frame).gameObject();
    window->AddComponent<RectMask>();
    GameObject* item = &w.Panel("Item", {80, 0}, {120, 100}, window).gameObject();
    item->AddComponent<Button>();
    icon = &w.Panel("Icon", {10, 10}, {40, 40}, item).gameObject();
    GameObject* bar = w.Widget("Bar", {0, 110}, {240, 40}, frame);
    auto& barRow = bar->AddComponent<HorizontalLayoutGroup>();
    barRow.childControlWidth = true;
    barRow.childForceExpandWidth = false;
    barLabel = &w.Widget("Left", {0, 0}, {10, 40}, bar)->AddComponent<Text>();
    barLabel->text = "3 left";
    // A crate whose lid hangs under an object without a rectangle.
    crate = &w.Panel("Crate", {-350, 150}, {200, 200}).gameObject();
    GameObject* holder = GameObject::Create("Holder", &crate->transform());
    w.Panel("Lid", {0, 50}, {150, 60}, holder);

    w.engine.StepFrames(2);
  }
};

std::string Text4(float v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f ", v);
  return b;
}
std::string Of(const Rect& r) { return Text4(r.x) + Text4(r.y) + Text4(r.width) + Text4(r.height); }
std::string Of(glm::vec2 v) { return Text4(v.x) + Text4(v.y); }

// Every widget (switched off ones too): its rectangle's settings, where it lands, its tints.
void Describe(const GameObject& o, std::string& out) {
  out += o.name() + ": ";
  if (const auto* r = o.GetComponent<RectTransform>())
    out += Of(r->anchorMin) + Of(r->anchorMax) + Of(r->pivot) + Of(r->anchoredPosition) + Of(r->sizeDelta) + "| " +
           Of(r->screenRect());
  for (const auto& c : o.components())
    if (const auto* g = dynamic_cast<const Graphic*>(c.get()))
      out += "| tint " + Text4(g->tint.value().r) + Text4(g->tint.value().g) + Text4(g->tint.value().b) + Text4(g->tint.value().a);
  out += "\n";
  for (size_t i = 0; i < o.transform().childCount(); ++i) Describe(o.transform().GetChild(i)->gameObject(), out);
}

std::string Places(Board& b) {
  std::string out;
  Describe(*b.w.canvas, out);
  return out;
}

std::string Hits(Board& b) {
  std::string out;
  for (const UISystem::Hit& h : b.w.ui.hits()) {
    out += (h.object.get() ? h.object->name() : std::string("?")) + " " + Of(h.rect);
    if (h.clip) out += "clip " + Of(h.clipRect);
    out += "\n";
  }
  return out;
}

struct Change {
  const char* what;
  std::function<void(Board&)> make;
  bool alone;   // laid out without a pass over everything
  // A change laid out before (in part, or over everything for the pass it is compared with), so
  // that the second part starts from what a part pass left.
  std::function<void(Board&)> before = nullptr;
};

}  // namespace

TEST(PartLayout, APartLaidOutAloneEndsAsAPassOverEverythingWould) {
  const Change changes[] = {
      {"a free panel moved", [](Board& b) { b.free->GetComponent<RectTransform>()->anchoredPosition += glm::vec2(40, -30); }, true},
      {"a free panel scaled", [](Board& b) { b.free->transform().SetLocalScale({1.25f, 1.25f, 1}); }, true},
      {"a button under it grown", [](Board& b) { b.child->GetComponent<RectTransform>()->sizeDelta = {180, 90}; }, true},
      {"a button stops taking touches", [](Board& b) { b.child->GetComponent<Image>()->raycastTarget = false; }, true},
      {"the panel stops taking touches (its button still does)", [](Board& b) { b.free->GetComponent<Image>()->raycastTarget = false; }, true},
      {"the panel's group stops blocking touches", [](Board& b) { b.freeGroup->blocksRaycasts = false; }, true},
      {"a button switched to not interactable (its tint)", [](Board& b) { b.child->interactable = false; }, true},
      {"the colour a button tints another object with", [](Board& b) { b.tinter->normalColor = Color(1, 0.5f, 0.5f, 1); }, true},
      {"the row moved", [](Board& b) { b.row->GetComponent<RectTransform>()->anchoredPosition = {-20, 260}; }, true},
      {"a popup scaled (everything below it placed again)", [](Board& b) { b.popup->transform().SetLocalScale({0.8f, 0.7f, 1}); }, true},
      {"a popup moved and the icon deep in it grown at once",
       [](Board& b) {
         b.popup->GetComponent<RectTransform>()->anchoredPosition = {300, 100};
         b.icon->GetComponent<RectTransform>()->sizeDelta = {60, 30};
       },
       true},
      {"a popup moved, then a label its bar arranges nudged through its transform",
       [](Board& b) { b.barLabel->transform().SetLocalPosition({3, 2, 0}); }, true,
       [](Board& b) { b.popup->GetComponent<RectTransform>()->anchoredPosition = {300, 100}; }},
      {"a crate moved (its lid hangs under an object without a rectangle)",
       [](Board& b) { b.crate->GetComponent<RectTransform>()->anchoredPosition = {-300, 120}; }, true},
      {"the row made narrower", [](Board& b) { b.row->GetComponent<RectTransform>()->sizeDelta = {400, 120}; }, true},
      {"the row scaled and moved", [](Board& b) {
         b.row->transform().SetLocalScale({0.5f, 2, 1});
         b.row->transform().SetLocalPosition({30, 40, 0});
       }, true},
      {"a row's button made wider", [](Board& b) { b.buy->GetComponent<LayoutElement>()->preferredWidth = 320; }, true},
      {"a row's button moved by outside code", [](Board& b) { b.buy->GetComponent<RectTransform>()->anchoredPosition = {900, 900}; }, true},
      {"a row's button scaled and nudged through its transform (the row leaves those alone)",
       [](Board& b) {
         b.buy->transform().SetLocalScale({1.3f, 0.8f, 1});
         b.buy->transform().SetLocalPosition({5, -7, 0});
       },
       true},
      {"a row's label longer", [](Board& b) { b.label->text = "Level 12 of 40"; }, true},
      {"a row's label shorter", [](Board& b) { b.label->text = "1"; }, true},
      {"a label and a free panel at once",
       [](Board& b) {
         b.label->text = "Level 3";
         b.free->GetComponent<RectTransform>()->anchoredPosition = {-100, 500};
       },
       true},
      {"a panel in the inner canvas moved", [](Board& b) { b.innerPanel->GetComponent<RectTransform>()->anchoredPosition = {50, 20}; }, true},
      {"a row of the list moved", [](Board& b) { b.listRow->GetComponent<RectTransform>()->anchoredPosition = {0, -400}; }, true},
      {"the list's content pushed past its end", [](Board& b) { b.content->GetComponent<RectTransform>()->anchoredPosition = {0, 5000}; }, true},
      {"a free panel moved, then its button grown", [](Board& b) { b.child->GetComponent<RectTransform>()->sizeDelta = {80, 140}; }, true,
       [](Board& b) { b.free->GetComponent<RectTransform>()->anchoredPosition = {-250, 500}; }},
      {"the row moved, then its label longer", [](Board& b) { b.label->text = "Level 7"; }, true,
       [](Board& b) { b.row->GetComponent<RectTransform>()->anchoredPosition = {-20, 260}; }},
      {"a free panel moved and its button grown at once",
       [](Board& b) {
         b.free->GetComponent<RectTransform>()->anchoredPosition = {-250, 500};
         b.child->GetComponent<RectTransform>()->sizeDelta = {80, 140};
       },
       true},
      {"the row moved and its label longer at once",
       [](Board& b) {
         b.row->GetComponent<RectTransform>()->anchoredPosition = {-20, 260};
         b.label->text = "Level 7";
       },
       true},
      {"the pane holding the list moved", [](Board& b) { b.pane->GetComponent<RectTransform>()->anchoredPosition = {30, -250}; }, true},
      {"the slider moved", [](Board& b) { b.slider->GetComponent<RectTransform>()->anchoredPosition = {-150, -650}; }, true},
      {"the list moved", [](Board& b) { b.content->transform().parent()->gameObject().GetComponent<RectTransform>()->anchoredPosition = {10, -200}; }, true},
      {"the slider's value", [](Board& b) { b.slider->SetValueWithoutNotify(0.8f); }, true},
      {"the slider's fill moved by outside code", [](Board& b) { b.fill->GetComponent<RectTransform>()->anchorMax = {0.9f, 0.5f}; }, true},
      {"a free panel moved after another interface laid out (only a pass over everything stamps every widget again)",
       [](Board& b) {
         InterfaceWrites::BeginPass();
         b.free->GetComponent<RectTransform>()->anchoredPosition = {-250, 500};
       },
       false},
      {"the inner canvas's order", [](Board& b) { b.inner->sortingOrder = 4; }, false},
      {"the outer canvas's reference size", [](Board& b) { b.w.canvas->GetComponent<Canvas>()->referenceResolution = {720, 1280}; }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // What a pass over everything makes of the change (one screen at a time: the interface lays
    // out every canvas there is).
    std::string places, hits, placesNext, hitsNext;
    bool nextFrame;
    {
      Board whole;
      if (c.before) {
        c.before(whole);
        whole.w.ui.Layout();
      }
      c.make(whole);
      whole.w.ui.Layout();
      places = Places(whole);
      hits = Hits(whole);
      // Another pass when this one moved what it had read (a list put back within its bounds).
      nextFrame = whole.w.ui.Refresh();
      placesNext = Places(whole);
      hitsNext = Hits(whole);
    }
    Board alone;
    if (c.before) {
      c.before(alone);
      const uint64_t parts = alone.w.ui.partPassCount();
      ASSERT_TRUE(alone.w.ui.Refresh());
      ASSERT_EQ(alone.w.ui.partPassCount(), parts + 1);
    }
    c.make(alone);
    const uint64_t passes = alone.w.ui.passCount(), parts = alone.w.ui.partPassCount();
    ASSERT_TRUE(alone.w.ui.Refresh());
    EXPECT_EQ(alone.w.ui.passCount(), passes + 1);
    EXPECT_EQ(alone.w.ui.partPassCount(), parts + (c.alone ? 1 : 0));
    EXPECT_EQ(Places(alone), places);
    EXPECT_EQ(Hits(alone), hits);
    EXPECT_EQ(alone.w.ui.Refresh(), nextFrame);
    EXPECT_EQ(Places(alone), placesNext);
    EXPECT_EQ(Hits(alone), hitsNext);
    // The record is the one a pass over everything notes.
    const std::vector<uint32_t> record = alone.w.ui.record().Dump();
    alone.w.ui.Layout();
    EXPECT_EQ(alone.w.ui.record().Dump(), record);
    EXPECT_EQ(Hits(alone), hitsNext);
  }
}

// Between frames the interface looks only at the widgets the latest writes went to (the rest read
// as they were noted). Each change is made to two builds of the screen: one looks that way, the
// other is made to compare every widget (a write that went to no widget's value); both must lay
// out the same, in the same way, and keep the record a pass over everything would.
TEST(PartLayout, ALookAtTheWidgetsWrittenFindsWhatALookAtEveryWidgetFinds) {
  struct Look {
    const char* what;
    std::function<void(Board&)> make;
    bool narrow;   // the look could tell which widgets were written
    std::function<void(Board&)> before = nullptr;
  };
  const Look looks[] = {
      {"a free panel moved", [](Board& b) { b.free->GetComponent<RectTransform>()->anchoredPosition = {-250, 500}; }, true},
      {"a free panel scaled through its transform", [](Board& b) { b.free->transform().SetLocalScale({1.2f, 1.2f, 1}); }, true},
      {"its group's alpha", [](Board& b) { b.freeGroup->alpha = 0.5f; }, true},
      {"a button no longer interactable", [](Board& b) { b.child->interactable = false; }, true},
      {"a button no longer taking touches", [](Board& b) { b.child->GetComponent<Image>()->raycastTarget = false; }, true},
      {"the tint of a graphic another widget's button tints, set from outside",
       [](Board& b) { b.tinter->targetGraphic->tint = Color(1, 0, 0, 1); }, true},
      {"that button's colour", [](Board& b) { b.tinter->normalColor = Color(0.2f, 0.9f, 0.2f, 1); }, true},
      {"a measured label longer", [](Board& b) { b.label->text = "Level 12 of 40"; }, true},
      {"a row's button wider", [](Board& b) { b.buy->GetComponent<LayoutElement>()->preferredWidth = 320; }, true},
      {"the slider's value", [](Board& b) { b.slider->SetValueWithoutNotify(0.8f); }, true},
      {"the list scrolling sideways too", [](Board& b) { b.content->transform().parent()->gameObject().GetComponent<ScrollRect>()->horizontal = true; }, true},
      {"a row of the list moved", [](Board& b) { b.listRow->GetComponent<RectTransform>()->anchoredPosition = {0, -400}; }, true},
      {"a switched-off badge moved (no widget of the record)", [](Board& b) { b.hidden->GetComponent<RectTransform>()->anchoredPosition = {0, 0}; }, true},
      {"a panel moved and put back", [](Board& b) {
         auto& r = *b.free->GetComponent<RectTransform>();
         r.anchoredPosition += glm::vec2(5, 0);
         r.anchoredPosition -= glm::vec2(5, 0);
       }, true},
      {"two widgets of two canvases", [](Board& b) {
         b.innerPanel->GetComponent<RectTransform>()->sizeDelta = {90, 90};
         b.tail->GetComponent<LayoutElement>()->preferredWidth = 60;
       }, true},
      {"the inner canvas's order", [](Board& b) { b.inner->sortingOrder = 4; }, true},
      {"a button grown, then another panel moved by more writes than are kept", [](Board& b) {
         b.child->GetComponent<RectTransform>()->sizeDelta = {180, 90};
         auto& r = *b.innerPanel->GetComponent<RectTransform>();
         for (int i = 0; i < 300; ++i) r.anchoredPosition += glm::vec2(1, 0);
       }, false},
      {"the row moved after its label was laid out again in part", [](Board& b) { b.row->GetComponent<RectTransform>()->anchoredPosition = {-20, 260}; },
       true, [](Board& b) { b.label->text = "Level 7"; }},
      {"the button a part pass laid out grown", [](Board& b) { b.child->GetComponent<RectTransform>()->sizeDelta = {80, 140}; }, true,
       [](Board& b) { b.free->GetComponent<RectTransform>()->anchoredPosition = {-250, 500}; }},
  };
  for (const Look& c : looks) {
    SCOPED_TRACE(c.what);
    // One screen at a time (the interface lays out every canvas there is).
    bool ran, again;
    uint64_t ranPasses, ranParts;
    std::string places, hits, placesNext, hitsNext;
    {
      Board every;
      if (c.before) {
        c.before(every);
        ASSERT_TRUE(every.w.ui.Refresh());
      }
      c.make(every);
      InterfaceWrites::Note();   // a write to no widget's value: every widget is compared
      const uint64_t passes = every.w.ui.passCount(), parts = every.w.ui.partPassCount();
      ran = every.w.ui.Refresh();
      ranPasses = every.w.ui.passCount() - passes;
      ranParts = every.w.ui.partPassCount() - parts;
      places = Places(every);
      hits = Hits(every);
      again = every.w.ui.Refresh();
      placesNext = Places(every);
      hitsNext = Hits(every);
    }
    Board narrow;
    if (c.before) {
      c.before(narrow);
      ASSERT_TRUE(narrow.w.ui.Refresh());
    }
    c.make(narrow);
    const uint64_t narrowLooks = narrow.w.ui.narrowLookCount();
    const uint64_t narrowPasses = narrow.w.ui.passCount(), narrowParts = narrow.w.ui.partPassCount();
    EXPECT_EQ(narrow.w.ui.Refresh(), ran);
    EXPECT_EQ(narrow.w.ui.narrowLookCount(), narrowLooks + (c.narrow ? 1 : 0));
    EXPECT_EQ(narrow.w.ui.passCount() - narrowPasses, ranPasses);
    EXPECT_EQ(narrow.w.ui.partPassCount() - narrowParts, ranParts);
    EXPECT_EQ(Places(narrow), places);
    EXPECT_EQ(Hits(narrow), hits);
    EXPECT_EQ(narrow.w.ui.Refresh(), again);
    EXPECT_EQ(Places(narrow), placesNext);
    EXPECT_EQ(Hits(narrow), hitsNext);
    // The record is the one a pass over everything notes (its values hold pointers: compared
    // within one build).
    const std::vector<uint32_t> record = narrow.w.ui.record().Dump();
    narrow.w.ui.Layout();
    EXPECT_EQ(narrow.w.ui.record().Dump(), record);
  }
}

// A touch goes to what lies on top where a part was laid out again: a later sibling over it stays
// on top, and the part's own widgets are found where they now are.
TEST(PartLayout, TouchesMeetAPartWhereItNowIsUnderWhatLiesOverIt) {
  Board b;
  int under = 0, over = 0;
  b.child->onClick.AddListener([&] { ++under; });
  Button& cover = b.w.Panel("Cover", {300, 600}, {200, 200}).gameObject().AddComponent<Button>();   // after Free
  cover.onClick.AddListener([&] { ++over; });
  b.w.engine.StepFrames(1);
  // The panel slides under the cover, one part pass per frame.
  const uint64_t parts = b.w.ui.partPassCount();
  auto& rect = *b.free->GetComponent<RectTransform>();
  for (int i = 0; i < 6; ++i) {
    rect.anchoredPosition += glm::vec2(100, 0);
    b.w.engine.StepFrames(1);
  }
  EXPECT_EQ(b.w.ui.partPassCount(), parts + 6);
  const glm::vec2 at = b.child->GetComponent<RectTransform>()->screenCenter();
  ASSERT_TRUE(cover.GetComponent<RectTransform>()->ContainsScreenPoint(at));
  b.w.Tap(at);
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  rect.anchoredPosition = glm::vec2(-300, rect.anchoredPosition.y);
  b.w.engine.StepFrames(1);
  b.w.Tap(b.child->GetComponent<RectTransform>()->screenCenter());
  EXPECT_EQ(under, 1);
}
