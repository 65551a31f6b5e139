/*
 * Builds small widget trees in a UiWorld and compares where they land with rectangles worked out
 * by hand, in pixels with y growing upwards. Anchors, the safe area and layout groups are checked
 * through screen rectangles, images and text through the vertices of an overlay frame. After a
 * layout group is added or changed, Layout() runs before the rectangles are read. The last test
 * compares two ways of working out a placement and then touches the result.
 */
#include <gtest/gtest.h>

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;
using ui_test::UiWorld;

namespace {

::testing::AssertionResult RectIs(const Rect& r, float x, float y, float w, float h) {
  // Returns a result object and not a bool, so a failed check prints both rectangles.
  if (ui_test::Near(r, x, y, w, h, 0.05f)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rect (" << r.x << ", " << r.y << ", " << r.width << " x " << r.height
                                       << "), expected (" << x << ", " << y << ", " << w << " x " << h << ")";
}

struct ScreenCase {
  int width, height;
  float match;
  float scale;   // expected pixels per canvas unit
};

class CanvasScaling : public ::testing::TestWithParam<ScreenCase> {};

// A bar stretched along the top (height 200) and a 300 x 100 button anchored bottom-right with a
// 50-unit margin, at three phone sizes.
TEST_P(CanvasScaling, AnchorsFollowTheScreenAtTheReferenceScale) {
  const ScreenCase c = GetParam();
  UiWorld w(c.width, c.height);
  w.canvas->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
  EXPECT_NEAR(w.canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4);

  auto* bar = w.Widget("TopBar", {0, 0}, {0, 200});
  auto& br = *bar->GetComponent<RectTransform>();
  // Both anchors lie on the top edge, a full width apart, so a width of 0 adds nothing to the
  // screen's width. The pivot at the top makes the bar hang down from that edge.
  br.anchorMin = {0, 1};
  br.anchorMax = {1, 1};
  br.pivot = {0.5f, 1};

  auto* button = w.Widget("Button", {-50, 50}, {300, 100});
  auto& bt = *button->GetComponent<RectTransform>();
  // Anchor and pivot share the bottom-right corner, so (-50, 50) is the margin itself. The left
  // edge is then 50 + 300 = 350 units from the right side of the screen.
  bt.anchorMin = bt.anchorMax = bt.pivot = {1, 0};

  const float s = c.scale;
  EXPECT_TRUE(RectIs(br.screenRect(), 0, c.height - 200 * s, float(c.width), 200 * s));
  EXPECT_TRUE(RectIs(bt.screenRect(), c.width - 350 * s, 50 * s, 300 * s, 100 * s));
}

// The reference is 1080 x 1920. A match of 0 scales by width and 1 by height, so the same 1440 x
// 3200 screen gives 1.333 in one case and 1.667 in the other.
INSTANTIATE_TEST_SUITE_P(Phones, CanvasScaling,
                         ::testing::Values(ScreenCase{1080, 1920, 0, 1.0f}, ScreenCase{540, 960, 0, 0.5f},
                                           ScreenCase{1440, 3200, 0, 1440.0f / 1080},
                                           ScreenCase{1440, 3200, 1, 3200.0f / 1920}));

TEST(RectTransform, OffsetsMoveTheCornersOfAStretchedRect) {
  UiWorld w;
  auto* panel = w.Widget("Panel", {0, 0}, {0, 0});
  auto& r = *panel->GetComponent<RectTransform>();
  r.Stretch();
  r.SetOffsetMin({40, 100});
  r.SetOffsetMax({-40, -300});
  // Width 1080 - 40 - 40 = 1000 and height 1920 - 100 - 300 = 1520: the max offset is negative
  // when it moves the corner inwards.
  EXPECT_TRUE(RectIs(r.screenRect(), 40, 100, 1000, 1520));
  EXPECT_NEAR(r.offsetMin().x, 40, 1e-3);
  EXPECT_NEAR(r.offsetMax().y, -300, 1e-3);

  // A child in the panel's top-left corner, and the transform's scale applied about the pivot.
  auto* child = w.Widget("Child", {0, 0}, {100, 50}, panel);
  auto& cr = *child->GetComponent<RectTransform>();
  cr.anchorMin = cr.anchorMax = cr.pivot = {0, 1};
  // The panel's top is at 100 + 1520 = 1620, and the child hangs 50 below it.
  EXPECT_TRUE(RectIs(cr.screenRect(), 40, 1570, 100, 50));
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  // The panel shrinks about its centre (540, 860) to 500 x 760. Its top is now 1240, and the
  // child, halved along with it, starts 25 below that.
  EXPECT_TRUE(RectIs(r.screenRect(), 290, 480, 500, 760));
  EXPECT_TRUE(RectIs(cr.screenRect(), 290, 1215, 50, 25));
}

TEST(SafeArea, FitsTheRectToTheSafePartOfTheScreen) {
  UiWorld w(1080, 1920);
  w.input.SetSafeArea({0, 60, 1080, 1780});
  auto* safe = w.Widget("Safe", {0, 0}, {0, 0});
  safe->AddComponent<SafeArea>();
  w.ui.Layout();
  EXPECT_TRUE(RectIs(safe->GetComponent<RectTransform>()->screenRect(), 0, 60, 1080, 1780));
}

// Vertices of the last UI frame drawn for one object.
std::vector<Vertex> VerticesOf(UiWorld& w, GameObject* object) {
  // Must be the size of the world's screen for the vertices to come out in its pixels; callers use
  // the default world.
  FrameData frame;
  frame.width = 1080;
  frame.height = 1920;
  w.ui.AppendOverlay(frame);
  std::vector<Vertex> out;
  for (const auto& pass : frame.passes)
    for (const auto& item : pass.items)
      if (item.objectId == object->GetInstanceID())
        out.insert(out.end(), frame.dynamicVertices.begin() + item.firstVertex,
                   frame.dynamicVertices.begin() + item.firstVertex + item.vertexCount);
  // An object may be drawn by several items, whose vertices are joined in drawing order. One that
  // draws nothing gives an empty list.
  return out;
}

glm::vec4 Bounds(const std::vector<Vertex>& vs) {
  // With no vertices the limits stay crossed, low above high, which the text test uses to notice
  // that nothing was drawn.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const auto& v : vs) {
    lo = glm::min(lo, glm::vec2(v.position));
    hi = glm::max(hi, glm::vec2(v.position));
  }
  return {lo, hi};
}

float Area(const std::vector<Vertex>& vs) {
  float a = 0;
  // Takes the vertices as separate triangles and adds half the cross product of two sides, for
  // example (0,0), (2,0), (0,1) gives 1. The sign is dropped so that the winding does not matter;
  // overlapping triangles count twice.
  for (size_t i = 0; i + 2 < vs.size(); i += 3) {
    glm::vec2 p = vs[i].position, q = vs[i + 1].position, r = vs[i + 2].position;
    a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

TEST(Image, FillsShowThePartGivenByTheAmount) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    glm::vec4 bounds;   // min x, min y, max x, max y in pixels
  };
  // A 200 x 100 image centred at (540, 960): x 440..640, y 910..1010.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {440, 910, 490, 1010}},
      {Image::FillMethod::Horizontal, 1, 0.25f, {590, 910, 640, 1010}},
      {Image::FillMethod::Vertical, 0, 0.5f, {440, 910, 640, 960}},
      {Image::FillMethod::Vertical, 1, 0.3f, {440, 980, 640, 1010}},
  };
  // Origin 0 fills from the left or bottom and 1 from the right or top. A quarter of 200 from the
  // left ends at 440 + 50 = 490; 0.3 of 100 from the top begins at 1010 - 30 = 980.
  for (const Case& c : cases) {
    UiWorld w;
    Image& image = w.Panel("Bar", {0, 0}, {200, 100});
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    glm::vec4 b = Bounds(VerticesOf(w, &image.gameObject()));
    EXPECT_NEAR(b.x, c.bounds.x, 0.01) << int(c.method) << "/" << c.origin;
    EXPECT_NEAR(b.y, c.bounds.y, 0.01) << int(c.method) << "/" << c.origin;
    EXPECT_NEAR(b.z, c.bounds.z, 0.01) << int(c.method) << "/" << c.origin;
    EXPECT_NEAR(b.w, c.bounds.w, 0.01) << int(c.method) << "/" << c.origin;
  }
}

TEST(Image, RadialFillCoversItsShareOfTheRectAndNothingAtZero) {
  UiWorld w;
  Image& image = w.Panel("Clock", {0, 0}, {200, 200});
  image.type = Image::Type::Filled;
  image.fillMethod = Image::FillMethod::Radial360;
  for (float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    image.SetFillAmount(amount);
    // Measured by area because above a half the bounds no longer tell the share: three quarters
    // already reach all four sides. The tolerance is 1 % of the full square, 400 square pixels.
    EXPECT_NEAR(Area(VerticesOf(w, &image.gameObject())), 200 * 200 * amount, 200 * 200 * 0.01) << amount;
  }
  // Clockwise from the bottom: a quarter covers the bottom-left quadrant.
  image.SetFillAmount(0.25f);
  glm::vec4 b = Bounds(VerticesOf(w, &image.gameObject()));
  EXPECT_NEAR(b.x, 440, 0.01);
  EXPECT_NEAR(b.z, 540, 0.01);
  EXPECT_NEAR(b.w, 960, 0.01);
  image.SetFillAmount(0);
  EXPECT_TRUE(VerticesOf(w, &image.gameObject()).empty());
  image.SetFillAmount(7);   // clamped
  EXPECT_FLOAT_EQ(image.fillAmount(), 1);
}

TEST(LayoutGroup, HorizontalRowPlacesChildrenLeftToRightWithPaddingAndSpacing) {
  UiWorld w;
  auto* row = w.Widget("Row", {0, 0}, {1000, 200});
  auto& h = row->AddComponent<HorizontalLayoutGroup>();
  h.padding = {20, 20, 10, 10};
  h.spacing = 30;
  h.childForceExpandWidth = false;
  h.childForceExpandHeight = false;
  h.childAlignment = TextAnchor::MiddleLeft;
  std::vector<RectTransform*> kids;
  for (int i = 0; i < 3; ++i) kids.push_back(w.Widget("Item" + std::to_string(i), {0, 0}, {100, 80}, row)->GetComponent<RectTransform>());
  // This child and the ignored one take no share. Counted, they would cut the widths in the second
  // part from 300 to (1000 - 40 - 120) / 5 = 168.
  auto* hidden = w.Widget("Hidden", {0, 0}, {100, 80}, row);
  hidden->SetActive(false);
  auto* ignored = w.Widget("Ignored", {0, 0}, {100, 80}, row);
  ignored->AddComponent<LayoutElement>().ignoreLayout = true;
  w.ui.Layout();
  // Row spans x 40..1040, y 860..1060; children 80 high centred on 960.
  EXPECT_TRUE(RectIs(kids[0]->screenRect(), 60, 920, 100, 80));
  EXPECT_TRUE(RectIs(kids[1]->screenRect(), 190, 920, 100, 80));
  EXPECT_TRUE(RectIs(kids[2]->screenRect(), 320, 920, 100, 80));

  // Controlled and expanded: three equal widths share the free space and fill the height.
  h.childControlWidth = h.childControlHeight = true;
  h.childForceExpandWidth = h.childForceExpandHeight = true;
  w.ui.Layout();
  // Padding takes 40 and the two gaps 60, leaving 900, or 300 for each child. The height is 200
  // less 20 of padding.
  float each = (1000 - 40 - 60) / 3.0f;
  EXPECT_TRUE(RectIs(kids[0]->screenRect(), 60, 870, each, 180));
  EXPECT_TRUE(RectIs(kids[2]->screenRect(), 60 + 2 * (each + 30), 870, each, 180));
}

TEST(LayoutGroup, VerticalColumnFitsItsHeightToTheContent) {
  UiWorld w;
  auto* column = w.Widget("Column", {0, 0}, {400, 10});
  auto& v = column->AddComponent<VerticalLayoutGroup>();
  v.padding = {0, 0, 50, 50};
  v.spacing = 20;
  v.childForceExpandHeight = false;
  v.childControlHeight = true;
  v.childAlignment = TextAnchor::UpperCenter;
  v.fitContentHeight = true;
  auto* a = w.Widget("A", {0, 0}, {200, 10}, column)->GetComponent<RectTransform>();
  a->gameObject().AddComponent<LayoutElement>().preferredHeight = 100;
  auto* b = w.Widget("B", {0, 0}, {300, 150}, column)->GetComponent<RectTransform>();
  b->gameObject().AddComponent<LayoutElement>().preferredHeight = 120;   // its own 150 is overridden
  w.ui.Layout();
  auto& cr = *column->GetComponent<RectTransform>();
  // The column was made 10 high and grows to its content of 340.
  EXPECT_NEAR(cr.size().y, 50 + 100 + 20 + 120 + 50, 1e-3);
  Rect col = cr.screenRect();
  // Measured from the column's actual top, so the check does not depend on where the growth puts
  // it. A ends 50 + 100 = 150 below the top and B 150 + 20 + 120 = 290. Widths are not controlled,
  // so both keep their own and are centred on 540.
  EXPECT_TRUE(RectIs(a->screenRect(), 440, col.y + col.height - 150, 200, 100));
  EXPECT_TRUE(RectIs(b->screenRect(), 390, col.y + col.height - 290, 300, 120));
}

TEST(LayoutGroup, GridFillsRowsFromTheTopLeft) {
  UiWorld w;
  auto* grid = w.Widget("Grid", {0, 0}, {1000, 1000});
  auto& g = grid->AddComponent<GridLayoutGroup>();
  g.cellSize = {200, 150};
  g.spacing = {25, 40};
  g.padding = {10, 10, 20, 20};
  g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g.constraintCount = 3;
  std::vector<RectTransform*> cells;
  // Made 1 x 1 so that the expected 200 x 150 can only come from the grid's cell size.
  for (int i = 0; i < 5; ++i) cells.push_back(w.Widget("Cell" + std::to_string(i), {0, 0}, {1, 1}, grid)->GetComponent<RectTransform>());
  w.ui.Layout();
  // Grid spans x 40..1040, y 460..1460.
  EXPECT_TRUE(RectIs(cells[0]->screenRect(), 50, 1440 - 150, 200, 150));
  // Columns are 200 + 25 = 225 apart and rows 150 + 40 = 190, so the fourth cell opens the second
  // row.
  EXPECT_TRUE(RectIs(cells[2]->screenRect(), 50 + 2 * 225, 1440 - 150, 200, 150));
  EXPECT_TRUE(RectIs(cells[3]->screenRect(), 50, 1440 - 150 - 190, 200, 150));
  EXPECT_EQ(g.ColumnCount(5), 3);
  g.constraint = GridLayoutGroup::Constraint::Flexible;   // (980 + 25) / 225 -> 4 columns
  EXPECT_EQ(g.ColumnCount(5), 4);
  g.constraint = GridLayoutGroup::Constraint::FixedRowCount;
  g.constraintCount = 2;
  // Five cells in two rows need 2.5 columns, rounded up to 3.
  EXPECT_EQ(g.ColumnCount(5), 3);
}

TEST(Text, IsPlacedByItsAlignmentInsideItsRect) {
  UiWorld w;
  auto* o = w.Widget("Label", {0, 0}, {600, 200});
  Text& text = o->AddComponent<Text>();
  text.text = "Play";
  text.fontSize = 60;
  text.alignment = TextAnchor::UpperLeft;
  // The rect covers x 240 to 840 and y 860 to 1060. Only the glyphs' own bounds are known here, so
  // the limits leave room for the space around the letters.
  glm::vec4 b = Bounds(VerticesOf(w, o));
  ASSERT_GT(b.z, b.x) << "no glyphs drawn (is the font installed?)";
  EXPECT_NEAR(b.x, 240, 12);          // the rect's left edge (240), within a glyph's side bearing
  EXPECT_LE(b.w, 1060 + 0.01);       // below the rect's top
  EXPECT_GT(b.w, 1060 - 30);
  text.alignment = TextAnchor::LowerRight;
  glm::vec4 c = Bounds(VerticesOf(w, o));
  EXPECT_NEAR(c.z, 840, 12);
  // Lets the glyphs reach a little below the rect, as the tail of the y hangs under the baseline.
  EXPECT_GT(c.y, 860 - 20);
  EXPECT_LT(c.y, 860 + 30);
}

TEST(Text, WrapBreaksBetweenWordsToFitTheWidth) {
  auto font = Font::Default();
  ASSERT_NE(font, nullptr);
  float two = font->MeasureWidth("aa bb");
  // The small extra keeps rounding from pushing the second word to a new line when the width is
  // exactly that of two words.
  EXPECT_EQ(font->Wrap("aa bb cc", two + 0.01f), "aa bb\ncc");
  EXPECT_EQ(font->Wrap("aa bb cc", 0.01f), "aa\nbb\ncc");          // a long word keeps its own line
  EXPECT_EQ(font->Wrap("aa\nbb cc", 100), "aa\nbb cc");             // given breaks stay

  UiWorld w;
  auto* o = w.Widget("Notice", {0, 0}, {300, 400});
  Text& text = o->AddComponent<Text>();
  text.text = "CASH NOT ENOUGH!";
  text.fontSize = 50;
  glm::vec4 one = Bounds(VerticesOf(w, o));
  EXPECT_GT(one.z - one.x, 300);   // spills over without wrapping
  text.wrap = true;
  glm::vec4 wrapped = Bounds(VerticesOf(w, o));
  // The rect is 300 wide around x = 540, from 390 to 690, and the wrapped lines must stay inside.
  EXPECT_GE(wrapped.x, 390 - 0.01);
  EXPECT_LE(wrapped.z, 690 + 0.01);
  EXPECT_GT(wrapped.w - wrapped.y, 1.5f * 50);   // more than one line (a line of capitals is ~0.73 em)
}

}  // namespace

namespace ui_test {
namespace {

// The layout pass works each widget out from its parent's placement: for every kind of anchor,
// pivot, scale and offset it lands where placement() alone (from the canvas down) puts it.
TEST(WalkedPlacement, EqualsThePlacementWorkedOutFromTheCanvas) {
  // The chain mixes what could go wrong between parent and child: stretched and single anchors,
  // pivots off the centre, an uneven scale, a position set through the transform and a mirrored
  // leaf.
  UiWorld world(720, 1280);
  auto* stretched = world.Widget("Stretched", {0, 0}, {0, 0});
  auto* sr = stretched->GetComponent<platform::RectTransform>();
  sr->anchorMin = {0.1f, 0.2f};
  sr->anchorMax = {0.9f, 0.7f};
  auto* corner = world.Widget("Corner", {40, -30}, {300, 120}, stretched);
  auto* cr = corner->GetComponent<platform::RectTransform>();
  cr->anchorMin = cr->anchorMax = {1, 1};
  cr->pivot = {1, 1};
  corner->transform().SetLocalScale({0.5f, 2, 1});
  auto* inner = world.Widget("Inner", {-10, 15}, {-20, -10}, corner);
  auto* ir = inner->GetComponent<platform::RectTransform>();
  ir->anchorMin = {0, 0};
  ir->anchorMax = {1, 0.5f};
  ir->pivot = {0.25f, 0};
  inner->transform().SetLocalPosition({3, 4, 0});
  auto* leaf = world.Widget("Leaf", {5, 5}, {50, 20}, inner);
  leaf->transform().SetLocalScale({-1, 1, 1});
  leaf->AddComponent<platform::Image>();
  // Runs the layout pass that the touch checks at the end rely on.
  world.engine.StepFrames(1);

  for (platform::GameObject* o : {corner, inner, leaf}) {
    SCOPED_TRACE(o->name());
    auto* r = o->GetComponent<platform::RectTransform>();
    const auto whole = r->placement();
    // A single step down from the parent's placement, where the line above starts at the canvas. A
    // scale or offset lost in that step would make the two differ.
    const auto walked = r->PlacementUnder(r->parentRect()->placement());
    EXPECT_TRUE(Near(walked.screenRect(), whole.screenRect().x, whole.screenRect().y, whole.screenRect().width,
                     whole.screenRect().height));
    // The local rectangle is compared as well, since scaling could hide an error in it from the
    // screen rectangle.
    EXPECT_TRUE(Near(walked.local, whole.local.x, whole.local.y, whole.local.width, whole.local.height));
  }
  // And the pass itself takes touches where the leaf is drawn.
  const platform::Rect at = leaf->GetComponent<platform::RectTransform>()->screenRect();
  EXPECT_EQ(world.ui.RaycastTopmost({at.x + at.width * 0.5f, at.y + at.height * 0.5f}), leaf);
  // Two pixels left of the leaf the touch finds nothing, though its parents were laid out too: the
  // leaf alone has an image.
  EXPECT_EQ(world.ui.RaycastTopmost({at.x - 2, at.y + at.height * 0.5f}), nullptr);
}

}  // namespace
}  // namespace ui_test
