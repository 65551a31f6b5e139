/*
 * Creates the unlock popup as a full-size, inactive object and fills in its background, aura and
 * item picture references. It stays inactive on return, so the caller or the popup's own logic has
 * to switch it on.
 */
#include "scenes/screens/UnlockItemPopupBuilder.h"

#include "platform/ui/Image.h"
#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

UnlockItemPopup& BuildUnlockItemPopup(platform::Transform& parent) {
  using namespace ScreenWidgets;
  constexpr glm::vec2 kCentre{0.5f, 0.5f};
  platform::GameObject& root = Stretched(parent, "UnlockItemPopup");
  root.SetActive(false);  // built switched off: the panel's enabling steps need its parts
  auto& popup = root.AddComponent<UnlockItemPopup>();
  auto& back = root.AddComponent<platform::Image>();
  back.color = platform::Color(0, 0, 0, 0.4f);
  // The background covers the whole popup and catches touches, which keeps them from reaching
  // widgets behind it.
  back.raycastTarget = true;
  popup.background = &back;
  platform::Image& aura = Picture(root.transform(), "Aura", kCentre, {0, 0}, {700, 700},
                                  platform::Color(1, 0.85f, 0.3f, 0.45f), "UI/Circle");
  aura.preserveAspect = false;
  popup.auraImg = &aura;
  popup.itemAvt = &Picture(root.transform(), "Item", kCentre, {0, 0}, {460, 460}, platform::Color::White(), "");
  root.SetActive(false);
  return popup;
}

}  // namespace Brinehold::Skyvolt
