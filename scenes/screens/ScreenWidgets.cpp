#include "scenes/screens/ScreenWidgets.h"

#include "platform/render/PictureRegistry.h"

namespace Brinehold::Skyvolt::ScreenWidgets {

namespace {

// A new widget's rectangle: the object was just made, so it has none to look for.
platform::RectTransform& NewRect(platform::GameObject& o) { return o.AddComponent<platform::RectTransform>(); }

}  // namespace

platform::GameObject& Stretched(platform::Transform& parent, const std::string& name) {
  platform::GameObject* o = platform::GameObject::Create(name, &parent);
  NewRect(*o).Stretch();
  return *o;
}

platform::GameObject& Node(platform::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                           glm::vec2 size) {
  platform::GameObject* o = platform::GameObject::Create(name, &parent);
  auto& rect = NewRect(*o);
  // Anchored at one point with its own size: set directly (SetAnchor would measure the parent
  // chain for a size that is replaced here anyway).
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = {0.5f, 0.5f};  // offsets place the widget's centre
  rect.sizeDelta = size;
  rect.anchoredPosition = pos;
  return *o;
}

platform::Image& Picture(platform::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                         glm::vec2 size, platform::Color color, const std::string& picture) {
  platform::GameObject& o = Node(parent, name, anchor, pos, size);
  auto& image = o.AddComponent<platform::Image>();
  image.color = color;
  image.raycastTarget = false;
  if (!picture.empty()) {
    image.sprite = platform::PictureRegistry::Get(picture);
    image.preserveAspect = picture.rfind("Icons/", 0) == 0;  // icons keep their shape; panels stretch
  }
  return image;
}

platform::Text& Label(platform::Transform& parent, const std::string& name, const std::string& text, float fontSize,
                      glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, platform::Color color) {
  platform::GameObject& o = Node(parent, name, anchor, pos, size);
  auto& label = o.AddComponent<platform::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.outline = true;
  label.raycastTarget = false;
  return label;
}

platform::Button& TextButton(platform::Transform& parent, const std::string& name, const std::string& caption,
                             glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, platform::Color color,
                             float fontSize) {
  platform::GameObject& o = Node(parent, name, anchor, pos, size);
  auto& face = o.AddComponent<platform::Image>();
  face.color = color;
  face.sprite = platform::PictureRegistry::Get("UI/RoundedPanel");
  auto& button = o.AddComponent<platform::Button>();
  Label(o.transform(), "Label", caption, fontSize, {0.5f, 0.5f}, {0, 0}, size);
  return button;
}

platform::Slider& Bar(platform::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                      glm::vec2 size, float maxValue, platform::Color fill, int ticks) {
  // A light rim around a dark track, so the bar reads as a bar even while it is empty.
  constexpr float rim = 6;
  platform::GameObject& o = Node(parent, name, anchor, pos, size);
  auto& border = o.AddComponent<platform::Image>();
  border.color = platform::Color(1, 1, 1, 0.85f);
  border.sprite = platform::PictureRegistry::Get("UI/RoundedPanel");
  border.raycastTarget = false;
  auto inset = [&](const std::string& child) -> platform::GameObject& {
    platform::GameObject& area = Stretched(o.transform(), child);
    auto* rect = area.GetComponent<platform::RectTransform>();
    rect->SetOffsetMin({rim, rim});
    rect->SetOffsetMax({-rim, -rim});
    return area;
  };
  auto& track = inset("Track").AddComponent<platform::Image>();
  track.color = platform::Color::Hex(0x141c30);
  track.sprite = platform::PictureRegistry::Get("UI/RoundedPanel");
  track.raycastTarget = false;
  platform::GameObject& fillArea = inset("FillArea");
  platform::GameObject& fillObject = Stretched(fillArea.transform(), "Fill");
  auto& fillImage = fillObject.AddComponent<platform::Image>();
  fillImage.color = fill;
  fillImage.sprite = platform::PictureRegistry::Get("UI/RoundedPanel");
  fillImage.raycastTarget = false;
  // Notches between the steps (a year each on the plane's bar), drawn over the fill.
  for (int i = 1; i < ticks; ++i) {
    platform::Image& tick = Picture(fillArea.transform(), "Tick" + std::to_string(i),
                                    {static_cast<float>(i) / static_cast<float>(ticks), 0.5f}, {0, 0},
                                    {4, size.y - 2 * rim}, platform::Color(1, 1, 1, 0.22f));
    tick.raycastTarget = false;
  }
  auto& slider = o.AddComponent<platform::Slider>();
  slider.maxValue = maxValue;
  slider.interactable = false;
  slider.disabledColor = platform::Color::White();  // a display, not a dimmed control
  slider.fillRect = &fillObject;
  return slider;
}

}  // namespace Brinehold::Skyvolt::ScreenWidgets
