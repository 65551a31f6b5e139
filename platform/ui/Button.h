// Button: runs onClick when pressed and released over it while interactable. onPointerDown and
// onPointerUp report the press itself (also while not interactable, for press effects that check
// for themselves). Click() runs onClick as a tap would (nothing when not interactable).
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;

  // Copies of a button keep no listeners (they referred to the original's objects).
  Button() = default;
  Button(const Button& other) : Selectable(other) {}

  void Click();
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace platform
