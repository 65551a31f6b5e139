#include "gameplay/DragMovementCtrl.h"

#include <gtest/gtest.h>

#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::DragMovementCtrl;

// Drives the drag the way the player root does: input, then steering, every frame.
class Driver : public platform::Component {
 public:
  void Update() override {
    drag->UpdateInput();
    drag->UpdateDraging();
  }
  DragMovementCtrl* drag = nullptr;
};

class DragMovementCtrlTest : public player_test::PlayerTestWorld {
 protected:
  DragMovementCtrl& MakePlayer(float smooth) {
    player = platform::GameObject::Create("Player");
    auto& drag = player->AddComponent<DragMovementCtrl>();
    drag.smooth = smooth;
    player->AddComponent<Driver>().drag = &drag;
    return drag;
  }
  // Finger down at x0, then moved to x1 and held for `frames` frames.
  void Drag(float x0, float x1, int frames = 1) {
    input->PointerDown(0, {x0, 500});
    Frames(1);
    input->PointerMove(0, {x1, 500});
    Frames(frames);
  }
  float X() const { return player->transform().position().x; }

  platform::GameObject* player = nullptr;
};

TEST_F(DragMovementCtrlTest, HundredReferencePixelsMoveOneUnitAtEveryScreenWidth) {
  struct Case {
    int width;
    float from, to;
    float expectedX;
  };
  const Case cases[] = {
      {1080, 300, 400, 1},     // 100 px on the reference width
      {2160, 300, 500, 1},     // the same travel on a screen twice as wide
      {1080, 500, 350, -1.5f},
      {1080, 400, 400, 0},     // a finger that lands and lifts in place leaves the plane where it was
      {1080, 0, 1080, 4},      // far to the right: the road's edge
      {1080, 1080, 0, -4},     // far to the left
  };
  for (const Case& c : cases) {
    input->SetScreenSize(c.width, 1920);
    MakePlayer(1);  // smooth 1: the plane goes straight to the wanted x
    Drag(c.from, c.to);
    EXPECT_FLOAT_EQ(X(), c.expectedX) << "width " << c.width << " drag " << c.from << " -> " << c.to;
    input->PointerUp(0, {c.to, 500});
    Frames(2);
    platform::Object::Destroy(player);
    Frames(1);
  }
}

TEST_F(DragMovementCtrlTest, SmoothingCoversItsShareOfTheRemainingDistanceEachFrame) {
  MakePlayer(0.1f);
  Drag(300, 500);  // wanted x = 2
  EXPECT_NEAR(X(), 0.2, 1e-5);
  Frames(1);
  EXPECT_NEAR(X(), 0.2 + 0.1 * 1.8, 1e-5);
  Frames(200);
  EXPECT_NEAR(X(), 2, 1e-3);
}

TEST_F(DragMovementCtrlTest, ANewDragStartsFromWhereThePlaneIs) {
  DragMovementCtrl& drag = MakePlayer(1);
  Drag(300, 500);
  input->PointerUp(0, {500, 500});
  Frames(2);
  EXPECT_FALSE(drag.IsDragging());
  Drag(800, 700);  // 100 px to the left of the new finger
  EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(DragMovementCtrlTest, ACancelledTouchEndsTheDrag) {
  DragMovementCtrl& drag = MakePlayer(1);
  Drag(300, 400);
  ASSERT_TRUE(drag.IsDragging());
  input->CancelAll();  // the system took the touches away
  Frames(2);
  EXPECT_FALSE(drag.IsDragging());
  EXPECT_FLOAT_EQ(X(), 1);  // and the plane stays where the drag left it
}

}  // namespace
