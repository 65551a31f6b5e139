#include "screens/panels/DoTweenExtension.h"

#include <gtest/gtest.h>

#include "tests/panels/PanelWorld.h"

namespace {

using Brinehold::Skyvolt::DoTweenExtension;

// A pickup flying into a moving plane: it ends where the plane is then, not where it was.
TEST(DoTweenExtension, MoveInTargetLocalSpaceFollowsTheMovingTarget) {
  panels_test::PanelWorld w;
  platform::GameObject* plane = platform::GameObject::Create("Plane");
  platform::GameObject* coin = platform::GameObject::Create("Coin");
  coin->transform().SetPosition({4, 0, 0});
  platform::Tween t = DoTweenExtension::DoMoveInTargetLocalSpace(coin->transform(), plane->transform(), {0, 1, 0}, 1);
  t.SetEase(platform::Ease::Linear);
  for (int i = 0; i < 30; ++i) {
    plane->transform().SetPosition({0, 0, 10.0f * (i + 1) / 60});
    w.Frames(1);
  }
  // Half way: half the offset, around the plane's current place. The start offset is read when the
  // tween first plays, with the plane already 1/6 m on (-1/6 along z, half of it left).
  glm::vec3 half = coin->transform().position();
  EXPECT_NEAR(half.x, 2, 0.01);
  EXPECT_NEAR(half.y, 0.5f, 0.01);
  EXPECT_NEAR(half.z, 5 - 1.0f / 12, 0.01);
  for (int i = 30; i < 60; ++i) {
    plane->transform().SetPosition({0, 0, 10.0f * (i + 1) / 60});
    w.Frames(1);
  }
  EXPECT_FALSE(t.IsActive());
  glm::vec3 end = coin->transform().position();
  EXPECT_NEAR(end.x, 0, 1e-3);
  EXPECT_NEAR(end.y, 1, 1e-3);
  EXPECT_NEAR(end.z, 10, 1e-3);

  // The tween belongs to the mover: it dies with it.
  platform::Tween second = DoTweenExtension::DoMoveInTargetLocalSpace(coin->transform(), plane->transform(), {0, 0, 0}, 1);
  platform::Object::Destroy(coin);
  w.Frames(2);
  EXPECT_FALSE(second.IsActive());
}

}  // namespace
