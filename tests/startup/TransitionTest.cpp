/*
 * Exercises the scene cover by building it from a small template and driving it through fades,
 * progress and hiding. SetUp registers the template and loads scene 0, and the cover itself is
 * first built when a test calls Transition::Instance(). Tests then move the engine clock forward
 * and read alphas and active flags straight from the cover's public fields.
 */
#include "services/Transition.h"

#include <gmock/gmock.h>

#include "platform/resources/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/startup/StartupWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::GameObject;
using Zelk::Transition;

// The smallest cover: a frame image with a second fade image inside, and a bar.
void RegisterCover() {
  platform::Templates::Register(Transition::kResourcePath, [](GameObject& root) {
    root.AddComponent<platform::Canvas>();
    auto& cover = root.AddComponent<Transition>();
    GameObject* frame = GameObject::Create("MainFrame", &root.transform());
    auto& frameImage = frame->AddComponent<platform::Image>();
    GameObject* logo = GameObject::Create("Logo", &frame->transform());
    auto& logoImage = logo->AddComponent<platform::Image>();
    GameObject* group = GameObject::Create("ProgressGroup", &frame->transform());
    auto& bar = GameObject::Create("Bar", &group->transform())->AddComponent<platform::Image>();
    bar.type = platform::Image::Type::Filled;
    cover.mainFrame = frame;
    cover.logo = &logoImage;
    // Order matters: Alpha(0) reads the frame image and Alpha(1) the logo, and the first active
    // entry decides when a fade is finished.
    cover.fadeImages = {&frameImage, &logoImage};
    cover.progressGroup = group;
    cover.progressBar = &bar;
    // Both parts start inactive, so a new cover counts as hidden until FadeIn or ShowProgress
    // turns on what it needs.
    group->SetActive(false);
    frame->SetActive(false);
  });
}

class TransitionTest : public startup_test::StartupWorld {
 protected:
  void SetUp() override {
    StartupWorld::SetUp();
    RegisterCover();
    Scene(0, [] {});
    Scene(1, [] {});
    engine.LoadSceneImmediate(0);
  }
  void TearDown() override {
    platform::Templates::Unregister(Transition::kResourcePath);
    StartupWorld::TearDown();
  }
  float Alpha(int image) { return Transition::Instance()->fadeImages[image]->color.a; }
};

TEST_F(TransitionTest, OneCoverFromTheTemplateKeptAcrossScenes) {
  Transition* cover = Transition::Instance();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(Transition::Instance(), cover);
  engine.LoadScene(1);
  Frames(1);
  EXPECT_EQ(Transition::Instance(), cover);
  EXPECT_TRUE(cover->gameObject().activeInHierarchy());

  // A second copy leaves at once: it never shows, and the first stays registered.
  GameObject* second = platform::Object::Instantiate(cover->gameObject());
  // The handle is taken while the copy is still alive, because after the next frame the raw
  // pointer can no longer be used to ask whether the object exists.
  platform::Handle<GameObject> secondHandle(second);
  EXPECT_FALSE(second->activeSelf());
  Frames(1);
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(Transition::Instance(), cover);
}

TEST_F(TransitionTest, AMissingTemplateIsNamedAndTriedAgainOnTheNextCall) {
  platform::Templates::Unregister(Transition::kResourcePath);
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(Transition::Instance(), nullptr);
  // ElementsAre accepts exactly one error, so a repeated or additional message fails the test too.
  EXPECT_THAT(log.errors(), testing::ElementsAre("Prefab not found at: Resources/Transition/Transition"));
  RegisterCover();
  EXPECT_NE(Transition::Instance(), nullptr);
}

TEST_F(TransitionTest, FadesRunOnRealTimeAndTheFirstImageDrivesCompletion) {
  platform::Time::SetTimeScale(0);  // a frozen game still sees its cover move
  Transition* cover = Transition::Instance();
  int finished = 0, steps = 0;
  cover->FadeIn([&] { ++finished; }, [&] { ++steps; }, 0, 1, 0.5f);
  EXPECT_TRUE(cover->mainFrame->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(0), 0);
  // 0.45 s of a 0.5 s fade leaves it unfinished but well past half; the next 0.1 s brings the
  // total to 0.55 s, beyond the end.
  engine.Advance(0.45f);
  EXPECT_EQ(finished, 0);
  EXPECT_GT(Alpha(0), 0.5f);
  engine.Advance(0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(steps, 2);  // once per image
  EXPECT_FLOAT_EQ(Alpha(1), 1);

  // From exactly 1 means from where each image is; the cover hides after onFinished ran.
  cover->fadeImages[1]->color.a = 0.5f;
  bool shownWhenFinished = false;
  // The images start at 1 and 0.5, so halfway through (0.15 of 0.3 s) they should be near 0.5 and
  // 0.25. Had both started from 1, the second would also be near 0.5 and fail. The flag is read
  // inside the callback because the frame is already inactive once the fade is over.
  cover->FadeOut([&] { shownWhenFinished = cover->mainFrame->activeSelf(); }, nullptr, 1, 0, 0.3f);
  engine.Advance(0.15f);
  EXPECT_NEAR(Alpha(0), 0.5f, 0.1f);
  EXPECT_NEAR(Alpha(1), 0.25f, 0.1f);
  engine.Advance(0.2f);
  EXPECT_TRUE(shownWhenFinished);
  EXPECT_FALSE(cover->mainFrame->activeSelf());
}

TEST_F(TransitionTest, ZeroLengthFadeInIsOpaqueAtOnceAndFadeOutOfAHiddenCoverEndsAtOnce) {
  Transition* cover = Transition::Instance();
  int finished = 0, steps = 0;
  // The frame is still inactive, so both callbacks run inside this call, without advancing the
  // clock, and the step callback runs once rather than once per image.
  cover->FadeOut([&] { ++finished; }, [&] { ++steps; }, 1, 0, 0.3f);  // later scene loads: no cover
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(steps, 1);

  cover->FadeIn(nullptr, nullptr, 0, 1, 0);
  EXPECT_TRUE(cover->mainFrame->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(0), 1);
  EXPECT_FLOAT_EQ(Alpha(1), 1);
}

TEST_F(TransitionTest, OnlyActiveImagesFadeAndTheFirstOfThemDrivesCompletion) {
  Transition* cover = Transition::Instance();
  cover->ShowLogo(false);
  // The right side is evaluated before the assignment, so fadeImages[0] is still the frame image,
  // which moves to index 1.
  cover->fadeImages = {cover->logo, cover->fadeImages[0]};  // the hidden logo comes first
  int finished = 0;
  cover->FadeIn([&] { ++finished; }, nullptr, 0, 1, 0.2f);
  engine.Advance(0.25f);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(cover->logo->color.a, 1);  // untouched: it was hidden
  EXPECT_FLOAT_EQ(cover->fadeImages[1]->color.a, 1);
}

TEST_F(TransitionTest, ProgressShowsTheBarWithItsFillClamped) {
  Transition* cover = Transition::Instance();
  struct Case {
    float progress, fill;
  };
  for (Case c : {Case{0.4f, 0.4f}, Case{1.5f, 1}, Case{-0.2f, 0}}) {
    cover->ShowProgress(c.progress);
    EXPECT_TRUE(cover->progressGroup->activeSelf());
    EXPECT_FLOAT_EQ(cover->progressBar->fillAmount(), c.fill) << c.progress;
  }
  // Makes the frame active so that Hide() has something to turn off; the progress group is still
  // on from the loop.
  cover->FadeIn(nullptr, nullptr, 0, 1, 0);
  cover->Hide();
  EXPECT_FALSE(cover->mainFrame->activeSelf());
  EXPECT_FALSE(cover->progressGroup->activeSelf());
  cover->SetLogoImage(nullptr);
  EXPECT_FALSE(cover->logo->gameObject().activeSelf());
}

}  // namespace
