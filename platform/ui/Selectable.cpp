/*
 * Works out whether a widget may take input and which colour its graphic shows. Pointer events
 * only change the pressed flag; UpdateTint later turns that flag and the interactable state into a
 * tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Selectable::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Selectable::rectTransform() const {
  auto* r = GetComponent<RectTransform>();
  if (!r) r = &gameObject().AddComponent<RectTransform>();
  return *r;
}

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at the widget's own object, so a CanvasGroup there counts too.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* g = t->gameObject().GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) SetPressed(true);
}

// No IsInteractable check: a widget turned off while held still has to let go.
void Selectable::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Selectable::UpdateTint() {
  Graphic* g = targetGraphic.get();
  if (!g) g = GetComponent<Graphic>();
  if (!g) return;
  g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace platform
