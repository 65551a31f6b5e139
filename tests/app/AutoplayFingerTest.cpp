// The autoplay's finger answers most look-ups from what it worked out before. Each case here
// changes the screens after a look-up, then asks again: the long-lived finger must answer what a
// new finger answers from scratch, and what a player would see. The world is the headless
// autoplay's: input and the interface, no renderer (so no drawing pass between frames).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/AutoplayFinger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

using platform::GameObject;
using skyvolt_app::ScreenFinger;

namespace {

// Runs one job in its next Update, as a tween changes a widget during a frame.
struct Changer : platform::Component {
  std::function<void()> job;
  void Update() override {
    if (job) job();
    job = nullptr;
  }
};

// Two screens on a canvas, each with a "Play" button ("Home/Play" first, then "Shop/Play"), a
// closed popup holding a third one, and a cover over the shop's button.
struct Screens {
  platform::Engine engine;
  platform::InputSystem& input = engine.AddSystem<platform::InputSystem>();
  platform::UISystem& ui = engine.AddSystem<platform::UISystem>();
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* home = Widget("Home", {0, 0}, {1080, 1920}, canvas);
  GameObject* homePlay = Widget("Play", {0, 300}, {300, 120}, home);
  GameObject* shop = Widget("Shop", {0, 0}, {1080, 1920}, canvas);
  GameObject* shopPlay = Widget("Play", {0, -300}, {300, 120}, shop);
  GameObject* cover = Widget("Cover", {0, -300}, {400, 200}, shop);
  GameObject* popup = Widget("Popup", {0, 0}, {600, 600}, canvas);
  GameObject* popupPlay = Widget("Play", {0, 0}, {300, 120}, popup);
  GameObject* added = nullptr;  // a widget a case makes
  Changer* changer = nullptr;

  Screens() {
    input.SetScreenSize(1080, 1920);
    canvas->AddComponent<platform::Canvas>();
    changer = &canvas->AddComponent<Changer>();
    for (GameObject* o : {homePlay, shopPlay, cover, popupPlay}) o->AddComponent<platform::Image>();
    for (GameObject* b : {homePlay, shopPlay, popupPlay}) b->AddComponent<platform::Button>();
    cover->AddComponent<platform::CanvasGroup>();
    popup->SetActive(false);
    engine.StepFrames(2);
  }
  static GameObject* Widget(const std::string& name, glm::vec2 at, glm::vec2 size, GameObject* parent) {
    GameObject* o = GameObject::Create(name, &parent->transform());
    auto& r = o->AddComponent<platform::RectTransform>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return o;
  }
  static platform::RectTransform& Rect(GameObject* o) { return *o->GetComponent<platform::RectTransform>(); }
  GameObject* FreshFind(const std::string& path) { return ScreenFinger(engine, input).Find(path); }
  GameObject* FreshPressable(const std::string& path) { return ScreenFinger(engine, input).Pressable(path); }
};

struct Case {
  const char* name;
  const char* path;
  std::function<void(Screens&)> change;
  std::function<GameObject*(Screens&)> expected;  // the answer after the change
};

}  // namespace

TEST(AutoplayFinger, ALookUpFollowsEveryChangeOfTheScreensShape) {
  const Case cases[] = {
      {"the found widget renamed", "Play", [](Screens& s) { s.homePlay->SetName("Start"); },
       [](Screens& s) { return s.shopPlay; }},
      {"an earlier widget renamed to the path", "Shop/Play", [](Screens& s) { s.home->SetName("Shop"); },
       [](Screens& s) { return s.homePlay; }},
      {"a widget renamed into a path that found nothing", "Start", [](Screens& s) { s.shopPlay->SetName("Start"); },
       [](Screens& s) { return s.shopPlay; }},
      {"the found widget's screen closed", "Play", [](Screens& s) { s.home->SetActive(false); },
       [](Screens& s) { return s.shopPlay; }},
      {"a popup opened with a match", "Popup/Play", [](Screens& s) { s.popup->SetActive(true); },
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
         s.engine.Destroy(s.homePlay);
         s.engine.StepFrames(1);
       },
       [](Screens& s) { return s.shopPlay; }},
      {"the found widget moved to another screen", "Home/Play",
       [](Screens& s) { s.homePlay->transform().SetParent(&s.shop->transform()); }, [](Screens&) { return nullptr; }},
      {"its canvas switched off", "Play",
       [](Screens& s) { s.canvas->GetComponent<platform::Canvas>()->SetEnabled(false); },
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
    ScreenFinger finger(s.engine, s.input);
    GameObject* before = finger.Find(c.path);
    ASSERT_EQ(finger.Find(c.path), before) << "asked twice without a change";
    c.change(s);
    GameObject* now = finger.Find(c.path);
    EXPECT_EQ(now, s.FreshFind(c.path));
    EXPECT_EQ(now, c.expected(s));
    EXPECT_NE(now, before) << "the change must matter to this look-up";
  }
}

// Whether a tap reaches a widget, after changes of values only (the scenes keep their shape), made
// between frames or by the game during a frame; the finger looks again after the next frame.
TEST(AutoplayFinger, WhetherATapReachesAWidgetFollowsItsPlaceAndWhatCoversIt) {
  const Case cases[] = {
      {"the cover moved away", "Shop/Play", [](Screens& s) { Screens::Rect(s.cover).anchoredPosition = {0, 600}; },
       [](Screens& s) { return s.shopPlay; }},
      {"the cover's group let touches through", "Shop/Play",
       [](Screens& s) { s.cover->GetComponent<platform::CanvasGroup>()->blocksRaycasts = false; },
       [](Screens& s) { return s.shopPlay; }},
      {"the cover let touches through", "Shop/Play",
       [](Screens& s) { s.cover->GetComponent<platform::Image>()->raycastTarget = false; },
       [](Screens& s) { return s.shopPlay; }},
      {"the home button moved under the cover", "Home/Play",
       [](Screens& s) { Screens::Rect(s.homePlay).anchoredPosition = {0, -300}; }, [](Screens&) { return nullptr; }},
      {"the home button turned off", "Home/Play",
       [](Screens& s) { s.homePlay->GetComponent<platform::Button>()->interactable = false; },
       [](Screens&) { return nullptr; }},
  };
  for (bool duringAFrame : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (duringAFrame ? ", during a frame" : ", between frames"));
      Screens s;
      ScreenFinger finger(s.engine, s.input);
      GameObject* before = finger.Pressable(c.path);
      ASSERT_EQ(finger.Pressable(c.path), before) << "asked twice without a change";
      if (duringAFrame)
        s.changer->job = [&] { c.change(s); };
      else
        c.change(s);
      s.engine.StepFrames(1);
      GameObject* now = finger.Pressable(c.path);
      EXPECT_EQ(now, s.FreshPressable(c.path));
      EXPECT_EQ(now, c.expected(s));
      EXPECT_NE(now, before) << "the change must matter to this look-up";
    }
  }
}

// The finger taps where the interface placed the widget, whatever its parents do to it.
TEST(AutoplayFinger, APressLandsOnTheWidgetWhereverItsParentsPutIt) {
  struct Layout {
    const char* name;
    std::function<void(Screens&, platform::RectTransform& box)> arrange;
  };
  const Layout layouts[] = {
      {"a stretched box with margins", [](Screens&, platform::RectTransform& box) {
         box.anchorMin = {0, 0};
         box.anchorMax = {1, 1};
         box.sizeDelta = {-200, -400};
         box.anchoredPosition = {50, -70};
       }},
      {"a box pivoted at its corner, in a corner", [](Screens&, platform::RectTransform& box) {
         box.anchorMin = box.anchorMax = {1, 0};
         box.pivot = {1, 0};
         box.sizeDelta = {500, 700};
       }},
      {"a scaled and moved box", [](Screens&, platform::RectTransform& box) {
         box.sizeDelta = {600, 600};
         box.anchoredPosition = {-150, 400};
         box.transform().SetLocalScale({0.5f, 1.5f, 1});
       }},
      {"a box with a canvas of its own", [](Screens&, platform::RectTransform& box) {
         box.sizeDelta = {700, 900};
         box.anchoredPosition = {100, 100};
         box.gameObject().AddComponent<platform::Canvas>();
       }},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    Screens s;
    s.home->SetActive(false);
    s.shop->SetActive(false);
    GameObject* box = Screens::Widget("Box", {0, 0}, {800, 800}, s.canvas);
    GameObject* inner = Screens::Widget("Inner", {120, -80}, {400, 300}, box);
    GameObject* ok = Screens::Widget("Ok", {60, 40}, {160, 90}, inner);
    ok->AddComponent<platform::Image>();
    Screens::Rect(ok).pivot = {0.2f, 0.8f};
    int clicks = 0;
    ok->AddComponent<platform::Button>().onClick.AddListener([&] { ++clicks; });
    l.arrange(s, Screens::Rect(box));
    s.engine.StepFrames(1);

    ScreenFinger finger(s.engine, s.input);
    GameObject* target = finger.Pressable("Box/Inner/Ok");
    ASSERT_EQ(target, ok);
    finger.Press(*target);
    s.engine.StepFrames(1);
    finger.Lift();
    s.engine.StepFrames(1);
    EXPECT_EQ(clicks, 1);
  }
}

// The driver asks with the same few strings after every frame, and sometimes with a string it
// builds in a buffer of its own: whatever the finger knows of the characters' place in memory, a
// buffer that now holds another path is answered for that path.
TEST(AutoplayFinger, ABufferRewrittenWithAnotherPathIsAnsweredForTheNewPath) {
  Screens s;
  ScreenFinger finger(s.engine, s.input);
  std::string path = "Home/Play";
  const char* const where = path.data();
  struct Step {
    const char* path;
    GameObject* (*found)(Screens&);  // what Find answers
    bool pressable;                  // and whether a tap reaches it
  };
  const Step steps[] = {
      {"Home/Play", [](Screens& s) { return s.homePlay; }, true},
      {"Shop/Play", [](Screens& s) { return s.shopPlay; }, false},  // under the cover
      {"Home/Play", [](Screens& s) { return s.homePlay; }, true},
      {"Popup/Play", [](Screens&) -> GameObject* { return nullptr; }, false},  // closed
      {"Shop/Cover", [](Screens& s) { return s.cover; }, true},
      {"Home/Play", [](Screens& s) { return s.homePlay; }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.path);
    path = step.path;
    ASSERT_EQ(path.data(), where) << "the case needs the same buffer";
    GameObject* found = step.found(s);
    EXPECT_EQ(finger.Find(path), found);
    EXPECT_EQ(finger.Pressable(path), step.pressable ? found : nullptr);
    EXPECT_EQ(finger.Find(std::string(step.path)), found) << "the same path from elsewhere";
  }
}
