// A widget's parts (the canvas, group, layout, selectable, texts and graphics on its object) are
// sorted out in one pass over the object's components: they must be what asking the object for
// each kind finds, for every mix of kinds, subclasses and order, and again after a component is
// added or destroyed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using platform::GameObject;
using platform::RectTransform;

// What the parts must be: one look-up per kind, as GetComponent answers it.
void ExpectPartsAsLookedUp(const GameObject& o, const std::string& what) {
  // The object must carry a RectTransform, since the pointer is dereferenced unchecked; the
  // objects passed here come from UiWorld::Widget, which adds one.
  const RectTransform::Parts& p = o.GetComponent<RectTransform>()->parts();
  SCOPED_TRACE(what);
  EXPECT_EQ(p.canvas, o.GetComponent<platform::Canvas>());
  EXPECT_EQ(p.safeArea, o.GetComponent<platform::SafeArea>());
  EXPECT_EQ(p.group, o.GetComponent<platform::CanvasGroup>());
  EXPECT_EQ(p.layout, o.GetComponent<platform::LayoutGroup>());
  EXPECT_EQ(p.element, o.GetComponent<platform::LayoutElement>());
  EXPECT_EQ(p.slider, o.GetComponent<platform::Slider>());
  EXPECT_EQ(p.selectable, o.GetComponent<platform::Selectable>());
  EXPECT_EQ(p.scroll, o.GetComponent<platform::ScrollRect>());
  // The mask is kept as a flag and not as a pointer, so the look-up is reduced to found or not
  // found before comparing.
  EXPECT_EQ(p.mask, o.GetComponent<platform::RectMask>() != nullptr);
  EXPECT_EQ(p.text, o.GetComponent<platform::Text>());
  std::vector<platform::Graphic*> graphics;
  o.GetComponents(graphics);
  // Comparing the vectors checks the order of the graphics as well as which ones are listed: a
  // label added before a picture must come first in both.
  EXPECT_EQ(p.graphics, graphics);
}

using Add = std::function<void(GameObject&)>;
// Turns a component type into a value, so that one table can list components of different types
// and add them in a loop.
template <class T>
Add Adds() {
  return [](GameObject& o) { o.AddComponent<T>(); };
}

TEST(WidgetParts, AreWhatAskingForEachKindFinds) {
  struct Case {
    const char* name;
    // The order of this list is the order of adding, which decides which selectable, layout or
    // text is the first one on the object.
    std::vector<Add> components;
  };
  const Case cases[] = {
      {"a bare rectangle", {}},
      {"a picture", {Adds<platform::Image>()}},
      {"a button: a picture and its selectable", {Adds<platform::Image>(), Adds<platform::Button>()}},
      {"a toggle before its picture", {Adds<platform::Toggle>(), Adds<platform::Image>()}},
      {"a slider (a selectable too)", {Adds<platform::Slider>(), Adds<platform::Image>()}},
      {"two selectables: the first counts", {Adds<platform::Button>(), Adds<platform::Toggle>()}},
      {"a label over a picture: both graphics, in order", {Adds<platform::Text>(), Adds<platform::Image>()}},
      {"two texts: the first is the measured one", {Adds<platform::Text>(), Adds<platform::Text>()}},
      {"a row with its group and element", {Adds<platform::CanvasGroup>(), Adds<platform::HorizontalLayoutGroup>(),
                                            Adds<platform::LayoutElement>()}},
      {"a column then a grid: the first layout counts", {Adds<platform::VerticalLayoutGroup>(),
                                                        Adds<platform::GridLayoutGroup>()}},
      {"a nested canvas with a safe area", {Adds<platform::Canvas>(), Adds<platform::SafeArea>()}},
      {"a scroll view with its mask and picture", {Adds<platform::Image>(), Adds<platform::RectMask>(),
                                                  Adds<platform::ScrollRect>()}},
  };
  for (const Case& c : cases) {
    // A world of its own per case keeps the widget free of earlier components; Widget adds the
    // RectTransform, so it comes before the case's list.
    ui_test::UiWorld world;
    GameObject* o = world.Widget(c.name, {0, 0}, {100, 100});
    // No frame runs between adding and comparing, so the parts must be right as soon as the
    // components are added.
    for (const Add& add : c.components) add(*o);
    ExpectPartsAsLookedUp(*o, c.name);
  }
}

TEST(WidgetParts, FollowComponentsAddedAndDestroyed) {
  ui_test::UiWorld world;
  GameObject* o = world.Widget("Cell", {0, 0}, {100, 100});
  auto& picture = o->AddComponent<platform::Image>();
  auto& button = o->AddComponent<platform::Button>();
  // The parts are read before each later change, so an answer kept from this read and not renewed
  // would differ from the look-ups below.
  ExpectPartsAsLookedUp(*o, "built");

  auto& label = o->AddComponent<platform::Text>();
  ExpectPartsAsLookedUp(*o, "a label added");

  platform::Object::Destroy(&button);
  ExpectPartsAsLookedUp(*o, "the button destroyed (gone at once for look-ups)");
  world.engine.StepFrames(1);
  ExpectPartsAsLookedUp(*o, "the button removed at the frame's end");
  // The comparison above would also pass if both sides still found the button, so its absence is
  // checked on its own.
  EXPECT_EQ(o->GetComponent<RectTransform>()->parts().selectable, nullptr);

  platform::Object::Destroy(&picture);
  world.engine.StepFrames(1);
  ExpectPartsAsLookedUp(*o, "the picture removed: the label is the only graphic");
  // This must stop the test on failure, because front() on an empty vector is undefined.
  ASSERT_EQ(o->GetComponent<RectTransform>()->parts().graphics.size(), 1u);
  EXPECT_EQ(o->GetComponent<RectTransform>()->parts().graphics.front(), &label);
}

}  // namespace
