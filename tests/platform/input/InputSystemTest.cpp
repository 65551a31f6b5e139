/*
 * Drives the input system with raw pointer, key and screen events and reads the result back
 * through the static Input and Screen calls. Pointer and key events show up once Frame() has
 * stepped the engine, as touch phases and button edges. Pointer 0 also counts as mouse button 0,
 * while pointers 1 and 2 do not. Screen size and safe area are read back without a frame in
 * between.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

class InputTest : public ::testing::Test {
 protected:
  Engine engine;
  // Must stay below engine, since members are initialised in declaration order and this one calls
  // into it.
  InputSystem& input = engine.AddSystem<InputSystem>();
  void Frame() { engine.Step(1 / 60.0f); }
};

}  // namespace

TEST_F(InputTest, DragGoesThroughItsPhases) {
  input.PointerDown(0, {100, 200});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  // The delta runs from the last frame's (100, 200) to (150, 210), so it is (50, 10); the second
  // move alone would give (20, 10).
  input.PointerMove(0, {130, 200});
  input.PointerMove(0, {150, 210});
  Frame();
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, glm::vec2(150, 210));
  EXPECT_EQ(t.deltaPosition, glm::vec2(50, 10)) << "moves within one frame add up";

  input.PointerUp(0, {150, 210});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuickTapBetweenFramesIsNotLost) {
  input.PointerDown(0, {10, 10});
  input.PointerUp(0, {10, 10});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The release came before the first frame but shows only in the second, so a reader polling once
  // per frame sees both phases.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersAreSeparateTouchesAndBackKeyLastsOneFrame) {
  input.PointerDown(1, {10, 10});
  input.PointerDown(2, {500, 10});
  input.BackKey();
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_FALSE(Input::GetMouseButton(0)) << "fingers are not the mouse";
  EXPECT_TRUE(Input::backKeyDown());
  Frame();
  EXPECT_FALSE(Input::backKeyDown());
}

TEST_F(InputTest, ScreenAndSafeArea) {
  input.SetScreenSize(1080, 1920);
  EXPECT_EQ(Screen::width(), 1080);
  // No safe area has been set yet, so its height is that of the whole screen.
  EXPECT_EQ(Screen::safeArea().height, 1920);
  input.SetSafeArea({0, 60, 1080, 1800});
  EXPECT_EQ(Screen::safeArea().y, 60);
}
