#include "scenes/screens/ScreenWidgets.h"

#include "platform/render/PictureRegistry.h"

namespace Brinehold::Skyvolt::ScreenWidgets {

namespace {

platform::RectTransform& RectOf(platform::GameObject& o) {
  auto* r = o.GetComponent<platform::RectTransform>();
  return r ? *r : o.AddComponent<platform::RectTransform>();
}

}  // namespace

platform::GameObject& Stretched(platform::Transform& parent, const std::string& name) {
  platform::GameObject* o = platform::GameObject::Create(name, &parent);
  RectOf(*o).Stretch();
  return *o;
}

platform::GameObject& Node(platform::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                           glm::vec2 size) {
  platform::GameObject* o = platform::GameObject::Create(name, &parent);
  auto& rect = RectOf(*o);
  rect.SetAnchor(anchor);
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
                      glm::vec2 size, float maxValue, platform::Color fill) {
  platform::GameObject& o = Node(parent, name, anchor, pos, size);
  auto& back = o.AddComponent<platform::Image>();
  back.color = platform::Color(0, 0, 0, 0.55f);
  back.sprite = platform::PictureRegistry::Get("UI/RoundedPanel");
  back.raycastTarget = false;
  platform::GameObject& fillObject = Stretched(o.transform(), "Fill");
  auto& fillImage = fillObject.AddComponent<platform::Image>();
  fillImage.color = fill;
  fillImage.sprite = platform::PictureRegistry::Get("UI/RoundedPanel");
  fillImage.raycastTarget = false;
  auto& slider = o.AddComponent<platform::Slider>();
  slider.maxValue = maxValue;
  slider.interactable = false;
  slider.disabledColor = platform::Color::White();  // a display, not a dimmed control
  slider.fillRect = &fillObject;
  return slider;
}

}  // namespace Brinehold::Skyvolt::ScreenWidgets
