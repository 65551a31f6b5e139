// The autoplay's record of the screens met: whatever happens on the road meanwhile (shots and
// pickups made and destroyed every frame), every screen that comes on top is named, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AutoplayScreens.h"
#include "screens/UICtrl.h"
#include "screens/panels/BaseUI.h"
#include "tests/scenario/GameSceneWorld.h"

namespace {

using Brinehold::Skyvolt::UICtrl;

class ScreenLogInGame : public scenario::GameSceneWorld {
 protected:
  // One frame with road traffic (an object made under the road, the previous one destroyed), then
  // the log's look; at each frame the log looks, the screen on top now must be among those met.
  void Frame() {
    if (roadObject) platform::Object::Destroy(roadObject);
    roadObject = platform::GameObject::Create("Shot");
    engine.StepFrames(1);
    const bool looks = frame++ % skyvolt_app::ScreenLog::kEvery == 0;
    log.Look(engine);
    if (!looks) return;
    const std::string top = skyvolt_app::TopScreen(engine);
    if (top.empty()) return;
    const auto& met = log.met();
    EXPECT_NE(std::find(met.begin(), met.end(), top), met.end()) << "on top: " << top << ", frame " << frame;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  skyvolt_app::ScreenLog log;
  platform::GameObject* roadObject = nullptr;
  int frame = 0;
};

TEST_F(ScreenLogInGame, EveryScreenOnTopIsNamedWhileTheRoadChangesEveryFrame) {
  LoadGameScene();
  UICtrl* ctrl = UICtrl::Instance();
  ASSERT_TRUE(ctrl);
  platform::GameObject* popups = ctrl->Popup.get();
  ASSERT_TRUE(popups);
  // A popup panel of the game, closed at home.
  platform::GameObject* settings = nullptr;
  for (size_t i = 0; i < popups->transform().childCount() && !settings; ++i) {
    platform::GameObject& child = popups->transform().GetChild(i)->gameObject();
    if (child.GetComponent<Brinehold::Skyvolt::BaseUI>() && !child.activeSelf()) settings = &child;
  }
  ASSERT_TRUE(settings);
  // Both layers lie in the interface's trees: the log follows the interface's own shape count.
  ASSERT_TRUE(popups->InInterface() && ctrl->UI.get() && ctrl->UI->InInterface());
  Frames(12);
  ASSERT_FALSE(log.met().empty());
  const std::string home = log.met().back();

  struct Step {
    const char* what;
    std::function<void()> change;
    std::string expected;  // the last screen met afterwards
  };
  const std::vector<Step> steps = {
      {"a popup opens", [&] { settings->SetActive(true); }, settings->name()},
      {"the open popup is renamed", [&] { settings->SetName("PopupRenamed"); }, "PopupRenamed"},
      {"the popups' layer is switched off", [&] { popups->SetActive(false); }, "PopupRenamed"},
      {"a new panel is put on top of the popups, which come back",
       [&] {
         platform::GameObject* copy = platform::Object::Instantiate(*settings, &popups->transform());
         copy->SetName("SecondPopup");
         popups->SetActive(true);
       },
       "SecondPopup"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    Frames(2 * skyvolt_app::ScreenLog::kEvery);
    EXPECT_EQ(log.met().back(), s.expected);
  }
  EXPECT_EQ(log.met().front(), home);
}

}  // namespace
