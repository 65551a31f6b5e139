/*
 * Turns the screen's safe area into anchor fractions, so the rectangle follows it with no size or
 * offset of its own.
 */
#include "platform/ui/SafeArea.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void SafeArea::Apply() {
  auto* r = GetComponent<RectTransform>();
  if (!r) return;
  // At least 1, so the divisions below never divide by zero.
  float w = float(std::max(Screen::width(), 1)), h = float(std::max(Screen::height(), 1));
  Rect s = Screen::safeArea();
  r->anchorMin = {std::clamp(s.x / w, 0.0f, 1.0f), std::clamp(s.y / h, 0.0f, 1.0f)};
  r->anchorMax = {std::clamp((s.x + s.width) / w, 0.0f, 1.0f), std::clamp((s.y + s.height) / h, 0.0f, 1.0f)};
  r->sizeDelta = {0, 0};
  r->anchoredPosition = {0, 0};
}

}  // namespace platform
