/*
 * Sees that a graphic has a rectangle: Awake adds a missing RectTransform, and rectTransform()
 * does the same on demand.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"

namespace platform {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
  auto* r = GetComponent<RectTransform>();
  if (!r) r = &gameObject().AddComponent<RectTransform>();
  return *r;
}

}  // namespace platform
