// The screen builders' bricks: a node sits with its centre `pos` from its anchor point and has
// exactly the size asked for, whatever the size of the parent it is built in.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "scenes/screens/ScreenWidgets.h"

using namespace Brinehold::Skyvolt;

// Builds the same widget under three parents of different size and at four anchor points, twelve
// cases in all, and checks its anchors, pivot, size and corner offsets each time. An error that
// depends on the parent's size would show in some of the cases and not in others.
TEST(ScreenWidgets, NodeSitsAtItsAnchorWithItsOwnSizeInAnyParent) {
  platform::Engine engine;
  engine.AddSystem<platform::InputSystem>().SetScreenSize(1080, 1920);
  engine.AddSystem<platform::UISystem>();
  platform::GameObject* canvas = platform::GameObject::Create("Canvas");
  canvas->AddComponent<platform::Canvas>();
  platform::GameObject& box = ScreenWidgets::Node(canvas->transform(), "Box", {0.5f, 0.5f}, {30, 40}, {500, 400});
  platform::GameObject& inset = ScreenWidgets::Stretched(box.transform(), "Inset");
  // A rect stretched over the 500 x 400 box and inset by 12 and 8 on every side measures 476 x
  // 384, a parent whose size comes from its own parent.
  inset.GetComponent<platform::RectTransform>()->SetOffsetMin({12, 8});
  inset.GetComponent<platform::RectTransform>()->SetOffsetMax({-12, -8});

  const glm::vec2 anchors[] = {{0, 0}, {0.25f, 1}, {1, 0.5f}, {0.5f, 0.5f}};
  const glm::vec2 pos{10, -20}, size{300, 120};
  for (platform::GameObject* parent : {canvas, &box, &inset})
    for (glm::vec2 anchor : anchors) {
      SCOPED_TRACE(parent->name() + " at " + std::to_string(anchor.x) + "," + std::to_string(anchor.y));
      auto* rect = ScreenWidgets::Node(parent->transform(), "W", anchor, pos, size).GetComponent<platform::RectTransform>();
      ASSERT_NE(rect, nullptr);
      // With both anchors on one point the parent's size drops out of the widget's size.
      EXPECT_EQ(rect->anchorMin, anchor);
      EXPECT_EQ(rect->anchorMax, anchor);
      EXPECT_EQ(rect->pivot, glm::vec2(0.5f));
      EXPECT_NEAR(rect->size().x, size.x, 1e-3f);
      EXPECT_NEAR(rect->size().y, size.y, 1e-3f);
      glm::vec2 lo = rect->offsetMin(), hi = rect->offsetMax();
      // Half the size either side of the centre: x runs from 10 - 150 = -140 to 160, y from -20 -
      // 60 = -80 to 40.
      EXPECT_NEAR(lo.x, pos.x - size.x / 2, 1e-3f);
      EXPECT_NEAR(lo.y, pos.y - size.y / 2, 1e-3f);
      EXPECT_NEAR(hi.x, pos.x + size.x / 2, 1e-3f);
      EXPECT_NEAR(hi.y, pos.y + size.y / 2, 1e-3f);
    }
}
