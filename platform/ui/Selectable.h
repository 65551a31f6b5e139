// Selectable: base of the widgets that take input (Button, Toggle, Slider). When it is not
// interactable (its own flag, or a CanvasGroup above it with interactable off) it ignores
// pointers and its target graphic (the Graphic on its object unless set) shows disabledColor;
// while pressed it shows pressedColor.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Color.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Watched.h"

namespace platform {

class Graphic;
class RectTransform;

class Selectable : public Component, public PointerHandler {
 public:
  Watched<bool> interactable = true;
  Watched<Color> normalColor = Color::White();
  Watched<Color> pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
  Watched<Color> disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  Watched<Handle<Graphic>> targetGraphic;     // empty: the Graphic on the same object

  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  RectTransform& rectTransform() const;

  void Awake() override;
  void OnDisable() override { SetPressed(false); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  // Sets the target graphic's tint for the current state (the UI calls it each frame).
  void UpdateTint();

 protected:
  void SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    InterfaceWrites::Note(this);   // the layout reads it (the tint)
  }

 private:
  bool pressed_ = false;
};

}  // namespace platform
