/*
 * Builds the plane information panel and stores in its component the widgets that change with the
 * plane shown: era, three stat values and the model's objects, plus the close button. The texts
 * and the plane picture set here are only starting contents. The panel is returned switched off.
 */
#include "scenes/screens/PlaneInforUIBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/ModelView.h"
#include "screens/panels/PanelLook.h"

namespace Brinehold::Skyvolt {

PlaneInforUI& BuildPlaneInforUI(platform::Transform& parent) {
  using namespace ScreenWidgets;
  constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
  PanelParts parts = PanelLook::Build(parent, "PlaneInforUI", "PLANE", {920, 1400});
  parts.root->SetActive(false);  // built switched off: the panel's enabling steps need its parts
  auto& info = parts.root->AddComponent<PlaneInforUI>();
  platform::Transform& body = parts.body->transform();
  info.eraTxt = &Label(body, "Era", "Primitive Era", 64, kTop, {0, -70}, {860, 90}, Palette::Yellow);
  platform::Image& view = Picture(body, "Model", kTop, {0, -380}, {500, 500}, platform::Color::White(), "Icons/Plane_0");
  auto& modelView = view.gameObject().AddComponent<ModelView>();
  // As the model's anchor has no parent, it stays outside the panel's tree. The component's
  // graphics and the view's model must name the same object; skeleton is a different one, the
  // picture's own object inside the panel.
  platform::GameObject* anchor = platform::GameObject::Create("PlaneInforGraphics");
  info.graphics = anchor;
  modelView.model = anchor;
  info.skeleton = &view.gameObject();
  // Each entry holds the address of one of the component's handles, so the loop below fills those
  // fields directly. A further stat needs an entry here and a higher loop bound.
  const struct {
    const char* name;
    const char* caption;
    platform::Handle<platform::Text>* text;
  } rows[] = {{"FireRate", "Fire Rate", &info.fireRateTxt}, {"FireRange", "Range", &info.fireRangeTxt},
              {"Power", "Power", &info.powerTxt}};
  for (int i = 0; i < 3; ++i) {
    // Row centres fall at -720, -840 and -960; with a height of 100 that leaves 20 units between
    // rows.
    platform::GameObject& row = Node(body, rows[i].name, kTop, {0, -720.0f - i * 120}, {800, 100});
    Picture(row.transform(), "Back", kCentre, {0, 0}, {800, 100}, Palette::PanelLight, "UI/RoundedPanel")
        .preserveAspect = false;
    // The caption hangs from the row's left edge and covers 20 to 380 units from it; the value
    // hangs from the right edge and covers 20 to 240, so they stay apart in the 800 unit row.
    Label(row.transform(), "Caption", rows[i].caption, 50, {0, 0.5f}, {200, 0}, {360, 90}).alignment =
        platform::TextAnchor::MiddleLeft;
    *rows[i].text = &Label(row.transform(), "Value", "0", 54, {1, 0.5f}, {-130, 0}, {220, 90}, Palette::Green);
  }
  info.exitBtn = &TextButton(body, "Exit", "CLOSE", kBottom, {0, 90}, {460, 130}, Palette::Blue, 58);
  parts.root->SetActive(false);
  return info;
}

}  // namespace Brinehold::Skyvolt
