/*
 * Feeds made-up pointer events to the input and checks what InputCtrl's static touch queries
 * answer. Each event is followed by a frame before the queries are read, so an answer describes
 * the frame just stepped.
 */
#include "gameplay/InputCtrl.h"

#include <gtest/gtest.h>

#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::InputCtrl;

class InputCtrlTest : public player_test::PlayerTestWorld {};

TEST_F(InputCtrlTest, PhasesOfAFingerAndOfAMissingOne) {
  EXPECT_FALSE(InputCtrl::IsTouchBegin(0));
  EXPECT_FALSE(InputCtrl::IsTouchEnd(0));  // no touch at all: no end either
  EXPECT_EQ(InputCtrl::TouchPosition(0), glm::vec2(0));

  input->PointerDown(0, {200, 300});
  Frames(1);
  EXPECT_TRUE(InputCtrl::IsTouchBegin(0));
  EXPECT_FALSE(InputCtrl::IsDragging(0));
  EXPECT_FALSE(InputCtrl::IsTouchBegin(1));  // a second finger that is not there
  EXPECT_EQ(InputCtrl::TouchPosition(0), glm::vec2(200, 300));

  input->PointerMove(0, {260, 300});
  Frames(1);
  EXPECT_TRUE(InputCtrl::IsDragging(0));
  EXPECT_FALSE(InputCtrl::IsTouchBegin(0));

  input->PointerUp(0, {260, 300});
  Frames(1);
  EXPECT_TRUE(InputCtrl::IsTouchEnd(0));
  Frames(1);
  EXPECT_FALSE(InputCtrl::IsTouchEnd(0));  // gone from the list
}

TEST_F(InputCtrlTest, LeftHalfOfTheScreen) {
  struct Case {
    float x;
    bool left;
  };
  // 539 and 541 lie just either side of the middle, so a small shift of the dividing line fails a
  // case.
  for (const Case& c : {Case{10, true}, Case{539, true}, Case{541, false}, Case{1070, false}}) {
    input->PointerDown(0, {c.x, 500});
    Frames(1);
    EXPECT_EQ(InputCtrl::IsTouchOnLeftScreen(0), c.left) << c.x;
    input->PointerUp(0, {c.x, 500});
    // The first frame reports the finger's end and the second drops it from the list, so the next
    // case can press finger 0 afresh.
    Frames(2);
  }
}

}  // namespace
