/*
 * Works out how many pixels a canvas unit takes from the screen size, the reference size and the
 * match value, and keeps enabled canvases in a shared list.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/EnabledList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace platform {

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() { EnabledList<Canvas>::Add(this); }
void Canvas::OnDisable() { EnabledList<Canvas>::Remove(this); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

// Only the upper end needs a cap here, since a negative value means the UI system's setting, or 0
// without an engine or system.
float Canvas::match() const {
  if (matchWidthOrHeight >= 0) return std::min(matchWidthOrHeight.value(), 1.0f);
  UISystem* ui = Engine::HasCurrent() ? Engine::Current().GetSystem<UISystem>() : nullptr;
  return ui ? ui->matchWidthOrHeight : 0.0f;
}

float Canvas::scaleFactor() const {
  // At least one pixel each way keeps the logarithms below finite.
  float w = float(std::max(Screen::width(), 1)), h = float(std::max(Screen::height(), 1));
  float m = match();
  // A reference size of zero or less would give no usable scale: treat it as the screen itself.
  float rw = referenceResolution.x > 0 ? referenceResolution.x : w, rh = referenceResolution.y > 0 ? referenceResolution.y : h;
  // A 1080 x 2400 screen with the default reference gives ratios 1 and 1.25: match 0 scales by 1,
  // match 1 by 1.25, match 0.5 by about 1.118.
  float lw = std::log2(w / rw), lh = std::log2(h / rh);
  return std::exp2(lw + (lh - lw) * m);
}

glm::vec2 Canvas::canvasSize() const {
  float s = scaleFactor();
  return {Screen::width() / s, Screen::height() / s};
}

}  // namespace platform
