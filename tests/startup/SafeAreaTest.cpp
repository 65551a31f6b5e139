#include "services/SafeArea.h"

#include <cmath>
#include <map>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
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
  // A canvas on a 1080 x `screenHeight` screen with a stretched content rectangle carrying SafeArea.
  SafeArea& Content(int screenHeight, platform::Rect safe) {
    input->SetScreenSize(1080, screenHeight);
    input->SetSafeArea(safe);
    auto* canvasObject = platform::GameObject::Create("Canvas");
    canvasObject->AddComponent<platform::Canvas>();
    auto* content = platform::GameObject::Create("Content", &canvasObject->transform());
    content->AddComponent<platform::RectTransform>().Stretch();
    auto& area = content->AddComponent<SafeArea>();
    Frames(1);
    return area;
  }

  FakeBanner banner;
};

TEST_F(SafeAreaTest, ABannerOf100On2400SafePixelsTakes80UnitsOffTheBottom) {
  banner.height = 100;
  SafeArea& area = Content(2400, {0, 0, 1080, 2400});
  EXPECT_FLOAT_EQ(area.heightRatio, 1920.0f / 2400.0f);
  platform::RectTransform& rect = *area.recTransform;
  EXPECT_FLOAT_EQ(rect.sizeDelta.y, -80);
  EXPECT_FLOAT_EQ(rect.sizeDelta.x, 0);
  EXPECT_FLOAT_EQ(rect.rect().height, rect.parentRect()->rect().height - 80);

  // A later change of the banner moves the edge again, from the full height, not from the last one.
  banner.Change(50);
  EXPECT_FLOAT_EQ(rect.sizeDelta.y, -40);
  banner.Change(NAN);
  EXPECT_FLOAT_EQ(rect.sizeDelta.y, 0);
}

TEST_F(SafeAreaTest, TheTopRightCornerFollowsTheSafeAreaAndThePivotIsTopLeft) {
  SafeArea& area = Content(2400, {0, 100, 1000, 2200});
  platform::RectTransform& rect = *area.recTransform;
  EXPECT_FLOAT_EQ(rect.anchorMax.x, 1000.0f / 1080.0f);
  EXPECT_FLOAT_EQ(rect.anchorMax.y, 2300.0f / 2400.0f);
  EXPECT_EQ(rect.pivot, glm::vec2(0, 1));
  EXPECT_FLOAT_EQ(area.heightRatio, 1920.0f / 2200.0f);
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

}  // namespace
