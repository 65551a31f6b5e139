/*
 * Builds the widgets of the start-up screens and, from them, the scene-change cover. Widget makes
 * a child with a RectTransform, and the other helpers add placement, picture or text to it.
 * RegisterStartupTemplates nests logo and bar under one frame, then hands the pieces to the
 * Transition component, which needs them for fading, progress and hiding. Both kinds of bar share
 * BarTrack, so they differ only in how the fill is driven.
 */
#include "scenes/templates/StartupTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/render/PictureRegistry.h"
#include "platform/resources/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/Transition.h"

namespace Brinehold::Skyvolt {

using platform::GameObject;

namespace startup_ui {

// The RectTransform is added here for every widget, which is why the other helpers use
// GetComponent's result without a null check.
GameObject& Widget(GameObject& parent, const std::string& name) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->AddComponent<platform::RectTransform>();
  return *o;
}

platform::Image& Backdrop(GameObject& parent, const std::string& name, const platform::Color& color) {
  GameObject& o = Widget(parent, name);
  o.GetComponent<platform::RectTransform>()->Stretch();
  auto& image = o.AddComponent<platform::Image>();
  image.color = color;
  return image;
}

platform::Image& Logo(GameObject& parent, const std::string& name, float size) {
  GameObject& o = Widget(parent, name);
  auto* rect = o.GetComponent<platform::RectTransform>();
  rect->SetAnchor({0.5f, 0.58f});
  rect->SetSize({size, size});
  auto& image = o.AddComponent<platform::Image>();
  image.sprite = platform::PictureRegistry::Get("Icons/Plane_0");
  // A picture that is not square keeps its proportions inside the square box.
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

platform::Text& Title(GameObject& parent, const std::string& name) {
  GameObject& title = Widget(parent, name);
  auto* rect = title.GetComponent<platform::RectTransform>();
  // Anchors are fractions of the parent: 0.36 against the logo's 0.58 leaves 0.22 x 1920 = about
  // 422 units between the two on the reference screen.
  rect->SetAnchor({0.5f, 0.36f});
  rect->SetSize({900, 160});
  auto& text = title.AddComponent<platform::Text>();
  text.text = "SKYVOLT";
  text.fontSize = 130;
  text.outline = true;
  text.raycastTarget = false;
  return text;
}

namespace {
GameObject& BarTrack(GameObject& parent, const std::string& name, float y) {
  GameObject& track = Widget(parent, name);
  auto* rect = track.GetComponent<platform::RectTransform>();
  // Anchored to the middle of the bottom edge, so y is the bar's height above that edge whatever
  // the screen's size.
  rect->SetAnchor({0.5f, 0});
  rect->SetSize({760, 44});
  rect->anchoredPosition = {0, y};
  auto& back = track.AddComponent<platform::Image>();
  back.color = platform::Color(0, 0, 0, 0.55f);
  back.raycastTarget = false;
  return track;
}
}  // namespace

// The fill covers the whole track and its rectangle stays put; progress is the part of the image
// drawn, set through SetFillAmount. The returned image is the fill, and its parent is the track.
platform::Image& ProgressBar(GameObject& parent, const std::string& name, float y) {
  GameObject& track = BarTrack(parent, name, y);
  GameObject& fill = Widget(track, "Fill");
  fill.GetComponent<platform::RectTransform>()->Stretch();
  auto& image = fill.AddComponent<platform::Image>();
  image.color = platform::Color(1.0f, 0.76f, 0.03f);
  image.type = platform::Image::Type::Filled;
  image.fillMethod = platform::Image::FillMethod::Horizontal;
  image.SetFillAmount(0);
  image.raycastTarget = false;
  return image;
}

platform::Slider& LoadingSlider(GameObject& parent, const std::string& name, float y) {
  GameObject& track = BarTrack(parent, name, y);
  GameObject& fill = Widget(track, "Fill");
  fill.GetComponent<platform::RectTransform>()->Stretch();
  auto& image = fill.AddComponent<platform::Image>();
  image.color = platform::Color(1.0f, 0.76f, 0.03f);
  image.raycastTarget = false;
  auto& slider = track.AddComponent<platform::Slider>();
  // The slider drives the fill's rectangle, so this image stays a plain one, unlike ProgressBar's
  // Filled type.
  slider.fillRect = &fill;
  slider.interactable = false;
  slider.SetValueWithoutNotify(0);
  return slider;
}

}  // namespace startup_ui

void RegisterStartupTemplates() {
  if (platform::Templates::Has(kTransitionPath)) return;
  platform::Templates::Register(kTransitionPath, [](GameObject& root) {
    root.AddComponent<platform::RectTransform>();
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.sortingOrder = kTransitionSortingOrder;
    auto& cover = root.AddComponent<Zelk::Transition>();

    platform::Image& frame = startup_ui::Backdrop(root, "MainFrame", platform::Color(0.06f, 0.09f, 0.18f));
    platform::Image& logo = startup_ui::Logo(frame.gameObject(), "Logo", 420);
    platform::Image& bar = startup_ui::ProgressBar(frame.gameObject(), "ProgressGroup", 220);
    // The bar fades with the cover (its track opaque: a fade sets each image's opacity).
    auto* track = bar.transform().parent()->gameObject().GetComponent<platform::Image>();
    track->color = platform::Color(0.02f, 0.03f, 0.08f);
    cover.mainFrame = &frame.gameObject();
    cover.logo = &logo;
    cover.fadeImages = {&frame, &logo, track, &bar};
    // The group is the track object, so hiding it hides the fill, its child, as well.
    cover.progressGroup = &bar.transform().parent()->gameObject();
    cover.progressBar = &bar;
    cover.progressGroup->SetActive(false);
    // The bar lies under the frame, so it is visible only when both the frame and progressGroup
    // are active.
    frame.gameObject().SetActive(false);
  });
}

}  // namespace Brinehold::Skyvolt
