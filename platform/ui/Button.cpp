/*
 * Passes each press and release to Selectable first and then to the button's listeners; a click
 * reaches onClick only while IsInteractable() holds.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Click() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace platform
