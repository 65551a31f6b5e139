// The autoplay's finger answers most look-ups from its last search. Each case here changes the
// screens between two frames after a search, then asks again: the long-lived finger must answer
// what a new finger's fresh search answers, and what a player would see.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/AutoplayFinger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/platform/ui/UiFixture.h"

using platform::GameObject;
using skyvolt_app::ScreenFinger;
using ui_test::UiWorld;

namespace {

// Two screens on the canvas, each with a "Play" button ("Home/Play" first, then "Shop/Play"),
// and a closed popup holding a third one.
struct Screens {
  UiWorld w;
  GameObject* home = w.Widget("Home", {0, 0}, {1080, 1920});
  GameObject* homePlay = &w.Panel("Play", {0, 300}, {300, 120}, home).gameObject();
  GameObject* shop = w.Widget("Shop", {0, 0}, {1080, 1920});
  GameObject* shopPlay = &w.Panel("Play", {0, -300}, {300, 120}, shop).gameObject();
  GameObject* popup = w.Widget("Popup", {0, 0}, {600, 600});
  GameObject* popupPlay = &w.Panel("Play", {0, 0}, {300, 120}, popup).gameObject();
  GameObject* added = nullptr;  // a widget a case makes

  Screens() {
    for (GameObject* b : {homePlay, shopPlay, popupPlay}) b->AddComponent<platform::Button>();
    popup->SetActive(false);
    w.engine.StepFrames(1);
  }
  GameObject* Fresh(const std::string& path) { return ScreenFinger(w.engine, w.input).Find(path); }
};

}  // namespace

TEST(AutoplayFinger, ALookUpFollowsEveryChangeOfTheScreensShape) {
  struct Case {
    const char* name;
    const char* path;
    std::function<void(Screens&)> change;
    std::function<GameObject*(Screens&)> expected;
  };
  const Case cases[] = {
      {"the found widget renamed", "Play", [](Screens& s) { s.homePlay->SetName("Start"); },
       [](Screens& s) { return s.shopPlay; }},
      {"an earlier widget renamed to the path", "Shop/Play", [](Screens& s) { s.home->SetName("Shop"); },
       [](Screens& s) { return s.homePlay; }},
      {"a widget renamed into a path that found nothing", "Start", [](Screens& s) { s.shopPlay->SetName("Start"); },
       [](Screens& s) { return s.shopPlay; }},
      {"the found widget's screen closed", "Play", [](Screens& s) { s.home->SetActive(false); },
       [](Screens& s) { return s.shopPlay; }},
      {"a popup opened above with a match", "Popup/Play", [](Screens& s) { s.popup->SetActive(true); },
       [](Screens& s) { return s.popupPlay; }},
      {"an earlier match opened", "Play",
       [](Screens& s) {
         s.home->SetActive(false);
         s.popup->SetActive(true);
         s.popup->transform().SetAsFirstSibling();
       },
       [](Screens& s) { return s.popupPlay; }},
      {"the found widget destroyed", "Play",
       [](Screens& s) {
         s.w.engine.Destroy(s.homePlay);
         s.w.engine.StepFrames(1);
       },
       [](Screens& s) { return s.shopPlay; }},
      {"the found widget moved to another screen", "Home/Play",
       [](Screens& s) { s.homePlay->transform().SetParent(&s.shop->transform()); }, [](Screens&) { return nullptr; }},
      {"its canvas switched off", "Play",
       [](Screens& s) { s.w.canvas->GetComponent<platform::Canvas>()->SetEnabled(false); },
       [](Screens&) { return nullptr; }},
      {"a new canvas with a match", "Extra/Play",
       [](Screens& s) {
         GameObject* canvas = GameObject::Create("Extra");
         canvas->AddComponent<platform::Canvas>();
         s.added = GameObject::Create("Play", &canvas->transform());
         s.added->AddComponent<platform::RectTransform>();
       },
       [](Screens& s) { return s.added; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screens s;
    ScreenFinger finger(s.w.engine, s.w.input);
    GameObject* before = finger.Find(c.path);
    ASSERT_EQ(finger.Find(c.path), before) << "asked twice without a change";
    c.change(s);
    GameObject* now = finger.Find(c.path);
    EXPECT_EQ(now, s.Fresh(c.path));
    EXPECT_EQ(now, c.expected(s));
    EXPECT_NE(now, before) << "the change must matter to this look-up";
  }
}
