// The layout helpers that adapt designed spacing and cell sizes to the screen.
#include <gtest/gtest.h>

#include "core/ZelkConfig.h"
#include "screens/panels/FixSpaceGroup.h"
#include "screens/panels/HideAllUI.h"
#include "screens/panels/LoopingBackGround.h"
#include "screens/panels/ResizeGridElement.h"
#include "screens/panels/ResizeGridLayout.h"
#include "tests/panels/PanelWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Brinehold::Skyvolt;
using panels_test::PanelWorld;

// A row designed 1000 wide with 30 of space, on content 750 wide: ratio 0.03, space 22.5 -> 22.
TEST(FixSpaceGroup, SpacingFollowsTheContentSizeCutToWholeUnits) {
  PanelWorld w;
  platform::GameObject* row = w.Widget("Row", {750, 333});
  auto& h = row->AddComponent<platform::HorizontalLayoutGroup>();
  auto& v = row->AddComponent<platform::VerticalLayoutGroup>();
  auto& grid = row->AddComponent<platform::GridLayoutGroup>();
  // The row is off while the component is added and its fields are filled, because FixSpaceGroup
  // does its work when the object is switched on. Each off and on pair below makes it run again
  // with the changed settings.
  row->SetActive(false);
  auto& fix = row->AddComponent<FixSpaceGroup>();
  fix.spaceStandard = 30;
  fix.contentWidthStandard = 1000;
  fix.horizontalLayoutGroup = &h;
  fix.verticalLayoutGroup = &v;
  fix.gridLayoutGroup = &grid;

  row->SetActive(true);
  EXPECT_FLOAT_EQ(fix.spaceStandardRatio, 0.03f);
  EXPECT_EQ(h.spacing, 22);
  EXPECT_EQ(h.padding.left, 22);
  EXPECT_EQ(h.padding.right, 22);
  EXPECT_EQ(v.spacing, 0) << "only the first group that applies is changed";

  // Not expanding in width: the vertical group takes the height's share, 333 * 0.03 = 9.99 -> 9.
  h.childForceExpandWidth = false;
  row->SetActive(false);
  row->SetActive(true);
  EXPECT_EQ(v.spacing, 9);
  EXPECT_EQ(v.padding.top, 9);
  EXPECT_EQ(v.padding.bottom, 9);

  // With neither group expanding, isFixYSpace sends the height's share to the grid: 333 * 0.03 =
  // 9.99 -> 9 on y, while spacing.x keeps its 0.
  v.childForceExpandHeight = false;
  fix.isFixYSpace = true;
  row->SetActive(false);
  row->SetActive(true);
  EXPECT_EQ(grid.spacing.y, 9);
  EXPECT_EQ(grid.padding.top, 9);
  EXPECT_EQ(grid.spacing.x, 0);
}

// Each row turns on one of the two size flags. The first gives 1000 / 3 - 20 - 15 = 298.33 on x;
// the axis whose flag is off stays at 100, the size it had before.
TEST(ResizeGridElement, CellsShareTheContentWidthOrHeight) {
  struct Case {
    bool x;
    glm::vec2 content, spacing;
    platform::Padding padding;
    int count;
    glm::vec2 cell;
  } cases[] = {
      // (1000 - 20 * 3) / 3 - (15 + 16) / 2 = 313.33 - 15 (the padding sum halved as a whole number)
      {true, {1000, 500}, {20, 5}, {15, 16, 0, 0}, 3, {1000.0f / 3 - 20 - 15, 100}},
      // (500 - 5 * 2) / 2 - (10 + 11) / 2 = 245 - 10
      {false, {1000, 500}, {20, 5}, {0, 0, 10, 11}, 2, {100, 235}},
  };
  for (const Case& c : cases) {
    PanelWorld w;
    platform::GameObject* o = w.Widget("Grid", c.content);
    auto& grid = o->AddComponent<platform::GridLayoutGroup>();
    grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = c.count;
    grid.spacing = c.spacing;
    grid.padding = c.padding;
    o->SetActive(false);
    auto& resize = o->AddComponent<ResizeGridElement>();
    resize.isChangeXSize = c.x;
    resize.isChangeYSize = !c.x;
    resize.gridLayoutGroup = &grid;
    o->SetActive(true);
    EXPECT_NEAR(grid.cellSize.x, c.cell.x, 1e-3) << c.x;
    EXPECT_NEAR(grid.cellSize.y, c.cell.y, 1e-3) << c.x;
  }
}

TEST(ResizeGridLayout, CellsFitTheViewportWidthAndKeepTheDesignHeight) {
  PanelWorld w;
  platform::GameObject* viewport = w.Widget("Viewport", {1000, 1400});
  platform::GameObject* content = w.Widget("Content", {1000, 100}, viewport);
  auto& grid = content->AddComponent<platform::GridLayoutGroup>();
  grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.spacing = {20, 20};
  grid.padding = {10, 10, 30, 0};
  content->SetActive(false);
  auto& resize = content->AddComponent<ResizeGridLayout>();
  resize.gridLayoutGroup = &grid;
  // Only the height of defaultSize shows in the result: 400 less the 30 of padding gives 370. The
  // width comes from the viewport and ends at 313.33, not 300.
  resize.defaultSize = {300, 400};
  content->SetActive(true);
  // (1000 - 0.75 * 20 * 2) / 3 - 10
  EXPECT_NEAR(grid.cellSize.x, 970.0f / 3 - 10, 1e-3);
  EXPECT_EQ(grid.cellSize.y, 370);

  testing_support::ScopedLogCapture log;
  // A column count of zero cannot be divided by, so the component logs one error and leaves the
  // grid alone. The cell is set to 1 x 1 first, a size the calculation above would not give, so an
  // untouched cell can be told from a recomputed one.
  grid.constraintCount = 0;
  grid.cellSize = {1, 1};
  content->SetActive(false);
  content->SetActive(true);
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(grid.cellSize, glm::vec2(1, 1)) << "a grid without columns is left as it is";
}

// timer is the length of one pass in seconds: 500 units in 120 frames is about 4.17 a frame. After
// 60 frames x is 100 - 250 = -150, after 119 about -396, and after 121 a new pass has put it back
// near 96.
TEST(LoopingBackGround, SlidesToMinus400AndStartsOverForever) {
  PanelWorld w;
  platform::GameObject* o = platform::GameObject::Create("Clouds");
  o->transform().SetLocalPosition({100, 0, 0});
  o->AddComponent<LoopingBackGround>().timer = 2;
  w.Frames(60);  // the slide starts at the first run, in the first frame; half way: 100 -> -400 linearly
  EXPECT_NEAR(o->transform().localPosition().x, -150, 1);
  w.Frames(59);
  EXPECT_LT(o->transform().localPosition().x, -390);
  w.Frames(2);
  EXPECT_GT(o->transform().localPosition().x, 90) << "the next pass starts from the start again";
}

// home is shown and hiddenAlready is off from the start, so a test can check that only panels the
// aid itself hid come back. The aid is switched on last, when uiToHide is already filled.
struct HideAllFixture : PanelWorld {
  platform::GameObject* home = nullptr;
  platform::GameObject* hiddenAlready = nullptr;
  HideAllUI* aid = nullptr;
  // A handle, because the aid may destroy its own object; the handle then tests false instead of
  // dangling.
  platform::Handle<platform::GameObject> aidObject;

  HideAllFixture() {
    home = Widget("Home", {100, 100});
    hiddenAlready = Widget("Shop", {100, 100});
    hiddenAlready->SetActive(false);
    platform::GameObject* o = platform::GameObject::Create("HideAllUI");
    aidObject = o;
    o->SetActive(false);
    aid = &o->AddComponent<HideAllUI>();
    aid->uiToHide = {home, hiddenAlready};
    o->SetActive(true);
  }
  // Presses or releases pointers 0 to n - 1, then steps one frame, so all of them arrive together.
  // Release with the same n that was pressed, or some fingers stay down.
  void Fingers(int n, bool down) {
    for (int i = 0; i < n; ++i) {
      if (down)
        input.PointerDown(i, {100.0f + 100 * i, 100});
      else
        input.PointerUp(i, {100.0f + 100 * i, 100});
    }
    Frames(1);
  }
};

// The flag is read when the fixture switches the aid on: the object is off before any frame has
// run, and gone after one.
TEST(HideAllUI, RemovesItselfWithoutCheats) {
  Zelk::ZelkConfig::CheatEnable = false;
  HideAllFixture w;
  EXPECT_FALSE(w.aidObject->activeSelf());
  w.Frames(1);
  EXPECT_FALSE(w.aidObject);
}

TEST(HideAllUI, ThreeFingersHideTheShownPanelsAndTheNextTapShowsThemAgain) {
  Zelk::ZelkConfig::CheatEnable = true;
  HideAllFixture w;
  // The flag matters only while the fixture switches the aid on. Clearing it here keeps the global
  // out of later tests, and the aid goes on working.
  Zelk::ZelkConfig::CheatEnable = false;
  w.Frames(70);  // more than timeCapping since the start
  w.Fingers(2, true);
  w.Fingers(2, false);
  EXPECT_TRUE(w.home->activeSelf()) << "two fingers are not enough";

  w.Fingers(3, true);
  EXPECT_FALSE(w.home->activeSelf());
  w.Frames(90);  // holding the fingers keeps pushing the time on: no second toggle
  EXPECT_FALSE(w.home->activeSelf());
  w.Fingers(3, false);
  // With the fingers up, another 70 frames (about 1.17 s) pass before three fingers are tried
  // again, which is long enough for the toggle to be accepted.
  w.Frames(70);
  w.Fingers(3, true);
  EXPECT_TRUE(w.home->activeSelf());
  EXPECT_FALSE(w.hiddenAlready->activeSelf()) << "a panel that was not shown is not shown by the aid";
  w.Fingers(3, false);
}

}  // namespace
