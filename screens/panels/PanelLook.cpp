/*
 * Builds panels and their widgets in code from coloured rectangles and texts. Build creates the
 * tree of root, background and main frame and returns its pieces in PanelParts, Attach hands two
 * of them to a BaseUI, and AddButton and AddText place widgets under a given parent. Node creates
 * the objects for all of these, and Layer adds a filled image on top of it. Order of creation
 * matters: later siblings lie over earlier ones.
 */
#include "screens/panels/PanelLook.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/panels/BaseUI.h"

namespace Brinehold::Skyvolt {

namespace {

// Returns the rectangle and passes the object out through `out`, because callers need both: one
// for placement, the other for adding components and children.
platform::RectTransform& Node(platform::GameObject*& out, platform::Transform& parent, const std::string& name) {
  out = platform::GameObject::Create(name, &parent);
  return out->AddComponent<platform::RectTransform>();
}

// A layer filling its parent less `inset` on every side, moved by `shift`.
platform::Image& Layer(platform::GameObject& parent, const std::string& name, platform::Color color, float inset,
                       glm::vec2 shift = {0, 0}) {
  platform::GameObject* o = nullptr;
  platform::RectTransform& rect = Node(o, parent.transform(), name);
  rect.Stretch();
  // The inset enters the two offsets with opposite signs and shrinks the rectangle; the shift
  // enters both alike and only moves it. With inset 0 and shift (14, -14) the shadow keeps its
  // parent's size and lies to the right and below.
  rect.SetOffsetMin(glm::vec2(inset) + shift);
  rect.SetOffsetMax(glm::vec2(-inset) + shift);
  auto& image = o->AddComponent<platform::Image>();
  image.color = color;
  return image;
}

// Scales the three colour channels and keeps alpha: a factor of 0.6 turns a red of 0.5 into 0.3.
platform::Color Darker(platform::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

PanelParts PanelLook::Build(platform::Transform& parent, const std::string& name, const std::string& title,
                            glm::vec2 frameSize) {
  PanelParts parts;
  Node(parts.root, parent, name).Stretch();

  platform::RectTransform& bg = Node(parts.backGround, parts.root->transform(), "BackGround");
  bg.Stretch();
  parts.backGround->AddComponent<platform::Image>().color = Dim;
  // No listener is added here; the button's object reaches the panel through Attach.
  parts.backGround->AddComponent<platform::Button>();

  platform::RectTransform& frame = Node(parts.mainFrame, parts.root->transform(), "MainFrame");
  frame.sizeDelta = frameSize;
  // The shadow and the rim are the frame's own layers, so they scale with it. The frame's layers
  // catch touches: a tap on the panel never reaches the background behind it.
  Layer(*parts.mainFrame, "Shadow", Shadow, 0, {14, -14});
  Layer(*parts.mainFrame, "Rim", Rim, 0);
  // Starts half a rim width in, so Rim stays visible on the outer half and this darker tone on the
  // inner half, up to where Face begins.
  Layer(*parts.mainFrame, "Edge", Darker(Rim, 0.55f), RimWidth * 0.5f);
  Layer(*parts.mainFrame, "Face", Body, RimWidth);

  platform::GameObject* bar = nullptr;
  platform::RectTransform& barRect = Node(bar, parts.mainFrame->transform(), "TitleBar");
  barRect.anchorMin = {0, 1};
  barRect.anchorMax = {1, 1};
  barRect.pivot = {0.5f, 1};
  barRect.anchoredPosition = {0, -RimWidth};
  // The anchors span the parent's width, so the x size is a difference from it: with a rim of 10,
  // a frame 800 wide gets a band of 780.
  barRect.sizeDelta = {-2 * RimWidth, TitleBarHeight};
  bar->AddComponent<platform::Image>().color = TitleBar;
  // A lighter strip along the top of the band gives it some relief.
  platform::GameObject* shine = nullptr;
  platform::RectTransform& shineRect = Node(shine, bar->transform(), "Shine");
  shineRect.anchorMin = {0, 1};
  shineRect.anchorMax = {1, 1};
  shineRect.pivot = {0.5f, 1};
  shineRect.sizeDelta = {0, TitleBarHeight * 0.3f};
  auto& shineImage = shine->AddComponent<platform::Image>();
  shineImage.color = platform::Color(1, 1, 1, 0.14f);
  shineImage.raycastTarget = false;

  platform::GameObject* titleObject = nullptr;
  Node(titleObject, bar->transform(), "Title").Stretch();
  auto& titleText = titleObject->AddComponent<platform::Text>();
  titleText.text = title;
  titleText.fontSize = TitleFontSize;
  titleText.outline = true;
  titleText.outlineWidth = 4;
  titleText.raycastTarget = false;
  parts.title = &titleText;

  platform::RectTransform& body = Node(parts.body, parts.mainFrame->transform(), "Body");
  body.Stretch();
  body.SetOffsetMin({RimWidth, RimWidth});
  // The top gives up the rim and the title band together, so content placed in the body starts
  // below the title.
  body.SetOffsetMax({-RimWidth, -RimWidth - TitleBarHeight});
  return parts;
}

// Only these two objects are passed on; the root, title and body stay with the caller in `parts`.
void PanelLook::Attach(BaseUI& panel, const PanelParts& parts) {
  panel.mainFrame = parts.mainFrame;
  panel.backGround = parts.backGround;
}

platform::Button& PanelLook::AddButton(platform::GameObject& parent, const std::string& name,
                                       const std::string& caption, glm::vec2 position, glm::vec2 size,
                                       platform::Color face) {
  platform::GameObject* o = nullptr;
  platform::RectTransform& rect = Node(o, parent.transform(), name);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  // The darkened image on the button's own object is both its border and its touch area; the face
  // and caption above it let touches through.
  o->AddComponent<platform::Image>().color = Darker(face, 0.6f);
  auto& button = o->AddComponent<platform::Button>();
  // Inset 6 with a lift of 4 leaves the dark base showing 10 units at the bottom, 2 at the top and
  // 6 at the sides, like a raised key.
  auto& top = Layer(*o, "Face", face, 6, {0, 4});
  top.raycastTarget = false;
  // Lifted by the same 4 units as the face, so the caption stays centred on it.
  AddText(*o, "Caption", caption, {0, 4}, size, TextFontSize + 4).raycastTarget = false;
  return button;
}

platform::Text& PanelLook::AddText(platform::GameObject& parent, const std::string& name, const std::string& text,
                                   glm::vec2 position, glm::vec2 size, float fontSize) {
  platform::GameObject* o = nullptr;
  platform::RectTransform& rect = Node(o, parent.transform(), name);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  auto& t = o->AddComponent<platform::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.outline = true;
  t.raycastTarget = false;
  return t;
}

}  // namespace Brinehold::Skyvolt
