/*
 * Keeps a value within its bounds and moves the fill and handle by their anchors. Pointer
 * positions become a fraction of the rectangle, then a value, and end in Set like the public
 * setters; an unchanged value stops there.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also holds for reversed bounds: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  // std::clamp needs the lower bound first, and minValue may be the larger one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  InterfaceWrites::Note(this);   // the layout reads it (the fill and handle)
  // Before the event, so listeners find the fill and handle in place.
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetFromPointer(glm::vec2 p) {
  Rect r = rectTransform().screenRect();
  float t = vertical ? (r.height > 0 ? (p.y - r.y) / r.height : 0) : (r.width > 0 ? (p.x - r.x) / r.width : 0);
  SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (GameObject* f = fillRect.get())
    if (auto* r = f->GetComponent<RectTransform>()) {
      r->anchorMin = {0, 0};
      r->anchorMax = vertical ? glm::vec2(1, t) : glm::vec2(t, 1);
      r->sizeDelta = {0, 0};
      r->anchoredPosition = {0, 0};
    }
  if (GameObject* h = handleRect.get())
    if (auto* r = h->GetComponent<RectTransform>()) {
      // Both anchors sit at t along the slider; sizeDelta is left alone, so the handle keeps its
      // own length.
      r->anchorMin = vertical ? glm::vec2(0, t) : glm::vec2(t, 0);
      r->anchorMax = vertical ? glm::vec2(1, t) : glm::vec2(t, 1);
      r->anchoredPosition = {0, 0};
    }
}

}  // namespace platform
