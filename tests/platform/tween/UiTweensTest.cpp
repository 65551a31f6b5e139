/*
 * Runs the widget tweens on one object that carries an image, a canvas group and a rect. It checks
 * them half-way and at their end, then destroys the image and sees that its tween falls silent.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

TEST(UiTweens, FadeFillAndMoveWidgetsAndDieWithThem) {
  Engine engine;
  engine.AddSystem<TweenSystem>();
  GameObject* cover = GameObject::Create("cover");
  Image& image = cover->AddComponent<Image>();
  image.color = Color(0, 0, 0, 0);
  image.SetFillAmount(0);
  CanvasGroup& group = cover->AddComponent<CanvasGroup>();
  // Nothing here adds the RectTransform, yet it must exist by now, as the pointer is used
  // unchecked.
  RectTransform& rect = *cover->GetComponent<RectTransform>();

  DOFade(image, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  // Heading for 2, the fill passes 1 after 0.25 s and is held there.
  DOFillAmount(image, 2, 0.5f).SetEase(Ease::Linear);  // the image clamps to 1
  DOFade(group, 0, 0.5f);
  DOAnchorPosY(rect, 100, 0.5f).SetEase(Ease::OutBack);
  engine.StepFrames(15);
  EXPECT_NEAR(image.color.a, 0.5f, 1e-3f);
  EXPECT_EQ(image.color.r, 0.0f) << "a fade leaves the colour";
  EXPECT_NEAR(image.fillAmount(), 1.0f, 1e-3f);
  engine.StepFrames(15);
  EXPECT_EQ(image.color.a, 1.0f);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100.0f);

  // Tied to the widget: destroying it ends the tween quietly.
  int updates = 0;
  DOColor(image, Color::Red(), 1.0f).OnUpdate([&] { ++updates; });
  engine.StepFrames(2);
  Object::Destroy(&image);
  engine.StepFrames(1);
  // Counted after the frame that removes the image, which may still bring an update.
  int before = updates;
  engine.StepFrames(10);
  EXPECT_EQ(updates, before);
}
