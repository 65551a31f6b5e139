#include "screens/panels/NoticeText.h"

#include <gtest/gtest.h>

#include "platform/resources/Templates.h"
#include "platform/ui/Canvas.h"
#include "tests/panels/PanelWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Brinehold::Skyvolt;
using panels_test::PanelWorld;

// The template as the game registers it: a canvas carrying the notice.
void RegisterNoticeTemplate() {
  platform::Templates::Register("NoticeText/NoticeText", [](platform::GameObject& root) {
    root.AddComponent<platform::Canvas>().sortingOrder = 500;
    root.AddComponent<NoticeText>();
  });
}

struct NoticeFixture : PanelWorld {
  NoticeText* notice = nullptr;
  NoticeFixture() {
    RegisterNoticeTemplate();
    notice = NoticeText::Instance();
  }
  platform::Text& text() const { return *notice->noticeText; }
  bool Shown() const { return notice->noticeText && text().gameObject().activeInHierarchy(); }
  float Y() const { return text().rectTransform().anchoredPosition.y; }
};

// First in this program: no test has registered the template yet (the registry lives for the
// process, and nothing in the panels' tests registers it before this file's fixture does).
TEST(NoticeText, MissingTemplateLogsTheErrorAndGivesNone) {
  ASSERT_FALSE(platform::Templates::Has("NoticeText/NoticeText")) << "run this test before the others";
  PanelWorld w;
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(NoticeText::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("File not exist in path: Resources/NoticeText/NoticeText")) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(NoticeText::Instance(), nullptr) << "and again on the next call, without a notice object left behind";
  EXPECT_EQ(w.engine.FindObjectOfType<NoticeText>(), nullptr);
}

TEST(NoticeText, RisesWithAnOvershootFadesAndSwitchesOffAfterOneSecond) {
  NoticeFixture w;
  ASSERT_NE(w.notice, nullptr);
  EXPECT_EQ(NoticeText::Instance(), w.notice);
  platform::Time::SetTimeScale(0);  // shown over a paused game, on real time
  w.notice->ShowNotice("CASH NOT ENOUGH!", true);
  platform::Text& text = w.text();
  EXPECT_EQ(text.gameObject().name(), "Text");
  EXPECT_EQ(text.fontSize, 50);
  EXPECT_FALSE(text.raycastTarget) << "the notice must not swallow taps meant for the buttons under it";
  EXPECT_EQ(text.text, "CASH NOT ENOUGH!");
  EXPECT_EQ(text.color.r, 1);
  EXPECT_EQ(text.color.g, 0);
  EXPECT_EQ(w.Y(), 0);

  float highest = 0;
  for (int i = 0; i < 24; ++i) {  // 0.4 s
    w.Frames(1);
    highest = std::max(highest, w.Y());
  }
  EXPECT_GT(highest, 101) << "the out-back ease overshoots";
  EXPECT_FLOAT_EQ(w.Y(), 100);
  EXPECT_FLOAT_EQ(text.color.a, 1) << "the fade waits 0.7 s";
  w.Frames(35);  // 0.983 s
  EXPECT_TRUE(w.Shown());
  EXPECT_GT(text.color.a, 0);
  w.Frames(1);   // 1 s
  EXPECT_FALSE(w.Shown());
}

TEST(NoticeText, ASecondNoticeRestartsFromTheCentreWithItsOwnColour) {
  NoticeFixture w;
  w.notice->ShowNotice("CASH NOT ENOUGH!", true);
  w.Frames(15);  // 0.25 s
  ASSERT_GT(w.Y(), 50);
  w.notice->ShowNotice("AD NOT AVAILABLE!", false);
  EXPECT_EQ(w.Y(), 0);
  EXPECT_EQ(w.text().text, "AD NOT AVAILABLE!");
  EXPECT_EQ(w.text().color.g, 1) << "white, not the first notice's red";
  EXPECT_EQ(w.text().color.a, 1);
  w.Frames(45);  // 1 s after the first notice, 0.75 s after the second
  EXPECT_TRUE(w.Shown()) << "the first notice's fade must not switch the second one off";
  EXPECT_GT(w.text().color.a, 0.5f);
  w.Frames(14);
  EXPECT_TRUE(w.Shown());
  w.Frames(1);   // 1 s after the second
  EXPECT_FALSE(w.Shown());

  // A notice after the text went off shows it again.
  w.notice->ShowNotice("AGAIN", false);
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(w.notice->transform().childCount(), 1u) << "the text is made once";
}

TEST(NoticeText, OneNoticePerProcessKeptAcrossSceneLoads) {
  NoticeFixture w;
  w.engine.RegisterScene(0, "Game", [](platform::Scene&) {});
  w.engine.LoadSceneImmediate(0);
  w.Frames(1);
  EXPECT_EQ(NoticeText::Instance(), w.notice);

  platform::GameObject* copy = platform::Object::Instantiate(*platform::Templates::Load("NoticeText/NoticeText"));
  platform::Handle<platform::GameObject> second = copy;
  EXPECT_FALSE(copy->activeSelf()) << "the second notice is off at once";
  w.Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(NoticeText::Instance(), w.notice);
}

}  // namespace
