// Slider: a value between minValue and maxValue set by pressing or dragging along its rectangle
// (left to right, or bottom to top when vertical). fillRect's right (top) edge and handleRect
// follow the value. onValueChanged runs when the value changes.
#pragma once

#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class GameObject;

class Slider : public Selectable {
 public:
  Watched<float> minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Watched<bool> vertical = false;
  Watched<Handle<GameObject>> fillRect;
  Watched<Handle<GameObject>> handleRect;
  UiEvent<float> onValueChanged;

  Slider() = default;
  Slider(const Slider& other)
      : Selectable(other), minValue(other.minValue), maxValue(other.maxValue), wholeNumbers(other.wholeNumbers),
        vertical(other.vertical), fillRect(other.fillRect), handleRect(other.handleRect), value_(other.value_) {}

  float value() const { return value_; }
  void SetValue(float v);                     // clamped (and rounded with wholeNumbers)
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  // Places the fill and handle for the current value (the UI calls it each layout pass).
  void UpdateVisuals();

 private:
  void Set(float v, bool notify);
  void SetFromPointer(glm::vec2 position);
  float value_ = 0;
};

}  // namespace platform
