#include "screens/panels/BaseUI.h"

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "screens/panels/PanelLook.h"
#include "tests/panels/PanelWorld.h"

namespace {

using namespace Brinehold::Skyvolt;
using panels_test::PanelWorld;

class TestPopup : public BaseUI {
 public:
  int starts = 0, enables = 0;
  void OnStart() override { ++starts; }
  void OnFuctionEnable() override { ++enables; }
};

// A popup built the way the game builds them: dimmed background, framed panel. Opened by being
// created active; 0.5 s animations (30 frames).
struct PopupFixture : PanelWorld {
  PanelParts parts;
  TestPopup* popup = nullptr;
  int closes = 0;

  explicit PopupFixture(bool tabToExit = false) {
    parts = PanelLook::Build(canvas->transform(), "Popup", "TEST", {800, 600});
    parts.root->SetActive(false);
    popup = &parts.root->AddComponent<TestPopup>();
    PanelLook::Attach(*popup, parts);
    popup->TabToExit = tabToExit;
    popup->onCloseCallback = [this] { ++closes; };
  }
  float FrameScale() const { return parts.mainFrame->transform().localScale().x; }
  bool Shown() const { return parts.root->activeSelf(); }
};

TEST(BaseUI, EnablingOpensFromZeroOnRealTimeAndIsBusyUntilTheEnd) {
  PopupFixture w;
  platform::Time::SetTimeScale(0);  // the game paused: the panel still opens
  w.parts.root->SetActive(true);
  EXPECT_EQ(w.popup->enables, 1);
  EXPECT_EQ(w.FrameScale(), 0);
  EXPECT_TRUE(w.popup->isBusy);
  EXPECT_EQ(w.parts.root->transform().localScale().x, 1) << "only the frame scales, not the background";

  w.Frames(29);
  EXPECT_TRUE(w.popup->isBusy);
  EXPECT_GT(w.FrameScale(), 0.9f);
  EXPECT_LT(w.FrameScale(), 1);
  EXPECT_EQ(w.popup->starts, 1);
  w.Frames(1);
  EXPECT_FALSE(w.popup->isBusy);
  EXPECT_FLOAT_EQ(w.FrameScale(), 1);
  EXPECT_EQ(w.popup->enables, 1);
}

TEST(BaseUI, APanelEnabledBeforeItsFrameWasSetOpensAtFullSizeLater) {
  // Built active: the component's first enabling comes before the frame is known, so it scales
  // the panel's own object; the first real opening must not leave that object small.
  PanelWorld world;
  PanelParts parts = PanelLook::Build(world.canvas->transform(), "Early", "TEST", {800, 600});
  auto& popup = parts.root->AddComponent<TestPopup>();
  PanelLook::Attach(popup, parts);
  parts.root->SetActive(false);
  world.Frames(5);  // opened again well before the first animation could have ended
  popup.Show();
  world.Frames(31);
  EXPECT_FLOAT_EQ(parts.root->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(parts.mainFrame->transform().localScale().x, 1);
}

TEST(BaseUI, TapsOnAClosingPanelDoNotPutOffTheEndOfTheClose) {
  PopupFixture w;
  w.popup->Show();
  w.Frames(31);
  // A finger tapping the close button every other frame while the panel shrinks.
  for (int i = 0; i < 15; ++i) {
    w.popup->HideUI();
    w.Frames(2);
  }
  EXPECT_FALSE(w.Shown()) << "closed 0.5 s after the first tap";
  EXPECT_EQ(w.closes, 1);
}

TEST(BaseUI, ShowOnAHiddenPanelEnablesItAndOpensOnce) {
  PopupFixture w;
  w.popup->Show();
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(w.popup->enables, 1) << "Show enables the object, whose enabling runs OnFuctionEnable once";
  EXPECT_EQ(w.tweens.activeCount(), 1u) << "one opening animation, not one per path";
  w.Frames(30);
  EXPECT_FLOAT_EQ(w.FrameScale(), 1);
}

TEST(BaseUI, HideUIIsRefusedWhileOpeningThenClosesAndRunsTheCallbackOncePerClose) {
  PopupFixture w;
  w.popup->Show();
  w.Frames(10);
  w.popup->HideUI();
  w.Frames(25);
  EXPECT_TRUE(w.Shown());
  EXPECT_FLOAT_EQ(w.FrameScale(), 1) << "the refused close left the opening alone";

  w.popup->HideUI();
  w.Frames(29);
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(w.closes, 0);
  EXPECT_LT(w.FrameScale(), 0.1f);
  w.Frames(1);
  EXPECT_FALSE(w.Shown());
  EXPECT_EQ(w.closes, 1);
  EXPECT_EQ(w.FrameScale(), 0);

  // The callback stays set: the next close runs it again, once.
  w.popup->Show();
  w.Frames(31);
  w.popup->Hide();
  w.popup->Hide();  // a second close while closing changes nothing
  w.Frames(31);
  EXPECT_EQ(w.closes, 2);
  w.popup->Hide();  // already hidden: nothing
  w.Frames(31);
  EXPECT_EQ(w.closes, 2);
}

TEST(BaseUI, ShowWithACallbackReplacesTheCloseActionAndACallbackMayReopen) {
  PopupFixture w;
  int chained = 0;
  w.popup->Show([&] {
    ++chained;
    if (chained == 1) w.popup->Show();  // the close action opens the panel again
  });
  w.Frames(31);
  w.popup->Hide();
  w.Frames(31);
  EXPECT_EQ(w.closes, 0) << "the old close action was replaced";
  EXPECT_EQ(chained, 1);
  EXPECT_TRUE(w.Shown()) << "a close action that reopens the panel keeps it open";
  w.Frames(31);
  EXPECT_FLOAT_EQ(w.FrameScale(), 1);
}

TEST(BaseUI, OpeningCutsACloseShortWithoutItsCallback) {
  PopupFixture w;
  w.popup->Show();
  w.Frames(31);
  w.popup->Hide();
  w.Frames(10);
  w.popup->Show();
  w.Frames(40);
  EXPECT_TRUE(w.Shown());
  EXPECT_FLOAT_EQ(w.FrameScale(), 1);
  EXPECT_EQ(w.closes, 0);
}

TEST(BaseUI, TapOnTheDimmedBackgroundClosesOnlyWithTabToExit) {
  for (bool tabToExit : {true, false}) {
    SCOPED_TRACE(tabToExit);
    PopupFixture w(tabToExit);
    w.popup->Show();
    w.Frames(31);
    w.Tap({30, 30});       // the dimmed corner
    w.Frames(31);
    EXPECT_EQ(w.Shown(), !tabToExit);
    EXPECT_EQ(w.closes, tabToExit ? 1 : 0);
  }
}

TEST(BaseUI, TapOnThePanelItselfNeverCloses) {
  PopupFixture w(true);
  w.popup->Show();
  w.Frames(31);
  w.Tap({540, 960});  // the middle of the frame
  w.Frames(31);
  EXPECT_TRUE(w.Shown());
}

TEST(BaseUI, TapDuringTheFirstOpeningIsRefused) {
  PopupFixture w(true);
  w.popup->Show();
  w.Frames(3);            // the panel's first run has happened, the opening goes on
  ASSERT_EQ(w.popup->starts, 1);
  w.Tap({30, 30});
  w.Frames(31);
  EXPECT_TRUE(w.Shown());
  EXPECT_FLOAT_EQ(w.FrameScale(), 1);
}

TEST(BaseUI, ACopyOfATemplateAnimatesItsOwnFrame) {
  PanelWorld w;
  platform::GameObject& prefab = w.engine.CreateTemplate("Popup");
  prefab.AddComponent<platform::RectTransform>();
  PanelParts parts = PanelLook::Build(prefab.transform(), "Content", "TEST", {600, 400});
  auto& original = prefab.AddComponent<TestPopup>();
  original.mainFrame = parts.mainFrame;
  original.backGround = parts.backGround;

  platform::GameObject* copy = platform::Object::Instantiate(prefab, &w.canvas->transform());
  auto* popup = copy->GetComponent<TestPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->mainFrame);
  EXPECT_TRUE(popup->mainFrame->transform().IsChildOf(copy->transform()));
  EXPECT_TRUE(popup->backGround->transform().IsChildOf(copy->transform()));
  w.Frames(31);
  EXPECT_FLOAT_EQ(popup->mainFrame->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(parts.mainFrame->transform().localScale().x, 1) << "the template was left alone";
}

}  // namespace
