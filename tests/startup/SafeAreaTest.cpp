#include "services/SafeArea.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "tests/startup/StartupWorld.h"

namespace {

using Brinehold::Skyvolt::SafeArea;

// A banner whose height the test sets, with the change notification the ad service gives.
struct FakeBanner {
  float height = 0;
  std::map<int, std::function<void()>> listeners;
  int next = 0;
  void Change(float h) {
    height = h;
    for (auto& [ticket, call] : listeners) call();
  }
  SafeArea::BannerSource Source() {
    return {[this] { return height; },
            [this](std::function<void()> call) {
              listeners[next] = std::move(call);
              return next++;
            },
            [this](int ticket) { listeners.erase(ticket); }};
  }
};

class SafeAreaTest : public startup_test::StartupWorld {
 protected:
  void SetUp() override {
    StartupWorld::SetUp();
    Scene(0, [] {});
    engine.LoadSceneImmediate(0);
    SafeArea::SetBannerSource(banner.Source());
  }
  void TearDown() override {
    SafeArea::ClearBannerSource();
    StartupWorld::TearDown();
  }
  // A canvas on a `width` x `height` screen with a stretched content rectangle carrying SafeArea.
  SafeArea& Content(int width, int height, platform::Rect safe) {
    input->SetScreenSize(width, height);
    input->SetSafeArea(safe);
    auto* canvasObject = platform::GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::Canvas>();
    auto* content = platform::GameObject::Create("Content", &canvasObject->transform());
    content->AddComponent<platform::RectTransform>().Stretch();
    auto& area = content->AddComponent<SafeArea>();
    Frames(1);
    return area;
  }
  SafeArea& Content(int height, platform::Rect safe) { return Content(1080, height, safe); }

  FakeBanner banner;
};

TEST_F(SafeAreaTest, TheContentEndsRightAboveTheBannerWhateverTheScreensShape) {
  // The canvas scales by the width: canvas units per pixel differ from the reference height over
  // the screen's height on any screen not shaped 9:16.
  struct Case {
    int width, height;
    float banner;    // pixels
    float units;     // canvas units taken off the bottom
  } cases[] = {{1080, 1920, 100, 100}, {1080, 2400, 100, 100}, {540, 1200, 100, 200}, {720, 1280, 150, 225}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    banner.height = c.banner;
    SafeArea& area = Content(c.width, c.height, {0, 0, float(c.width), float(c.height)});
    platform::RectTransform& rect = *area.recTransform;
    EXPECT_FLOAT_EQ(rect.sizeDelta.y, -c.units);
    EXPECT_FLOAT_EQ(rect.sizeDelta.x, 0);
    const platform::Rect onScreen = rect.screenRect();
    EXPECT_NEAR(onScreen.y, c.banner, 0.01f) << "the bottom edge on the banner's top";
    EXPECT_NEAR(onScreen.y + onScreen.height, c.height, 0.01f) << "the top edge on the screen's";
    platform::Object::Destroy(&rect.transform().parent()->gameObject());
    Frames(1);
  }
}

TEST_F(SafeAreaTest, ALaterBannerChangeMovesTheEdgeFromTheFullHeight) {
  banner.height = 100;
  SafeArea& area = Content(2400, {0, 0, 1080, 2400});
  platform::RectTransform& rect = *area.recTransform;
  banner.Change(50);
  EXPECT_FLOAT_EQ(rect.sizeDelta.y, -50);
  banner.Change(NAN);
  EXPECT_FLOAT_EQ(rect.sizeDelta.y, 0);
  banner.Change(INFINITY);
  EXPECT_FLOAT_EQ(rect.sizeDelta.y, 0);
  banner.Change(0);
  EXPECT_FLOAT_EQ(rect.rect().height, rect.parentRect()->rect().height);
}

TEST_F(SafeAreaTest, TheRectangleKeepsToTheSafeAreaAndTheBannerOnlyLiftsWhatRisesAboveItsBottom) {
  // A notch of 100 at the top, a gesture bar of 100 at the bottom, 80 cut off at the right.
  SafeArea& area = Content(2400, {0, 100, 1000, 2200});
  platform::RectTransform& rect = *area.recTransform;
  EXPECT_FLOAT_EQ(rect.anchorMin.x, 0);
  EXPECT_FLOAT_EQ(rect.anchorMin.y, 100.0f / 2400.0f);
  EXPECT_FLOAT_EQ(rect.anchorMax.x, 1000.0f / 1080.0f);
  EXPECT_FLOAT_EQ(rect.anchorMax.y, 2300.0f / 2400.0f);
  EXPECT_EQ(rect.pivot, glm::vec2(0, 1));
  EXPECT_FLOAT_EQ(area.heightRatio, 1);
  struct Case {
    float banner, bottom;  // pixels: the banner's height, where the content's bottom edge lands
  } cases[] = {{0, 100}, {80, 100}, {100, 100}, {150, 150}, {300, 300}};
  for (const Case& c : cases) {
    banner.Change(c.banner);
    EXPECT_NEAR(rect.screenRect().y, c.bottom, 0.01f) << "banner " << c.banner;
    EXPECT_NEAR(rect.screenRect().y + rect.screenRect().height, 2300, 0.01f);
  }
}

TEST_F(SafeAreaTest, AScreenThatChangesSizeIsFittedAgainWithTheBannerStillCleared) {
  banner.height = 100;
  SafeArea& area = Content(1920, {0, 0, 1080, 1920});
  platform::RectTransform& rect = *area.recTransform;
  // The window is made half as wide and gets a notch.
  input->SetScreenSize(540, 1200);
  input->SetSafeInsets({60, 0, 0, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(area.heightRatio, 2);
  EXPECT_FLOAT_EQ(rect.anchorMax.y, 1140.0f / 1200.0f);
  EXPECT_NEAR(rect.screenRect().y, 100, 0.01f);
  EXPECT_NEAR(rect.screenRect().y + rect.screenRect().height, 1140, 0.01f);
}

TEST_F(SafeAreaTest, ItStopsListeningWhenDestroyedAndCountsNoSourceAsNoBanner) {
  SafeArea& area = Content(1920, {0, 0, 1080, 1920});
  EXPECT_EQ(banner.listeners.size(), 1u);
  platform::Object::Destroy(&area.gameObject());
  Frames(1);
  EXPECT_TRUE(banner.listeners.empty());
  banner.Change(100);  // nobody left to move

  SafeArea::ClearBannerSource();
  SafeArea& plain = Content(1920, {0, 0, 1080, 1920});
  EXPECT_FLOAT_EQ(plain.recTransform->sizeDelta.y, 0);
}

// The canvas scale is what the fit reads every frame: each thing the scale is made of, changed
// after the first fit, must fit the content again (the scale is not worked out anew each frame).
TEST_F(SafeAreaTest, EveryChangeOfTheCanvasScaleIsFittedAgain) {
  struct Case {
    const char* what;
    std::function<void(platform::Canvas&, platform::RectTransform&)> change;
    float ratio;  // canvas units per pixel afterwards, on the 1080 x 2400 screen
  } cases[] = {
      {"the reference size halved", [](platform::Canvas& c, platform::RectTransform&) { c.referenceResolution = {540, 960}; }, 0.5f},
      {"the canvas matches the height", [](platform::Canvas& c, platform::RectTransform&) { c.matchWidthOrHeight = 1; }, 0.8f},
      {"the interface's own setting matches the height",
       [this](platform::Canvas&, platform::RectTransform&) { engine.AddSystem<platform::UISystem>().matchWidthOrHeight = 1; },
       0.8f},
      {"moved under a canvas twice the reference size",
       [](platform::Canvas&, platform::RectTransform& rect) {
         auto* other = platform::GameObject::Create("Other");
         other->AddComponent<platform::Canvas>().referenceResolution = {2160, 3840};
         rect.transform().SetParent(&other->transform(), false);
       },
       2.0f},
      {"moved out of any canvas",
       [](platform::Canvas&, platform::RectTransform& rect) { rect.transform().SetParent(nullptr, false); }, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    banner.height = 100;
    SafeArea& area = Content(2400, {0, 0, 1080, 2400});
    platform::RectTransform& rect = *area.recTransform;
    platform::Canvas& canvas = *rect.transform().parent()->gameObject().GetComponent<platform::Canvas>();
    Frames(3);
    ASSERT_FLOAT_EQ(area.heightRatio, 1);
    c.change(canvas, rect);
    Frames(1);
    EXPECT_FLOAT_EQ(area.heightRatio, c.ratio);
    EXPECT_FLOAT_EQ(rect.sizeDelta.y, -100 * c.ratio);
    Frames(2);  // and it stays so
    EXPECT_FLOAT_EQ(area.heightRatio, c.ratio);
    platform::Object::Destroy(&canvas.gameObject());
    platform::Object::Destroy(&rect.gameObject());
    Frames(1);
    if (auto* ui = engine.GetSystem<platform::UISystem>()) ui->matchWidthOrHeight = 0;
  }
}

}  // namespace
