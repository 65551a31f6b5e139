// ButtonEffect: the press feel of a screen button: it swells while pressed, settles on release and
// clicks when tapped. An attention button pulses (1 -> 0.9 -> 1 every second) until first pressed.
// A button that is not interactable neither scales nor clicks.
#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandler.h"

namespace Brinehold::Skyvolt {

class ButtonEffect : public platform::Component, public platform::PointerHandler {
 public:
  bool playSound = true;    // click sound on a tap; default true
  bool scaleEffect = true;  // swell on press; default true
  bool isAttention = false; // pulse until pressed; default false
  platform::Handle<platform::Button> btn;  // the button on this object, taken at first run

  ButtonEffect() = default;
  ButtonEffect(const ButtonEffect& other)
      : Component(other), playSound(other.playSound), scaleEffect(other.scaleEffect), isAttention(other.isAttention) {}

  // The button is there and interactable.
  bool CanTouch() const;
  void Start() override;
  void RunAttention();
  void OnPointerDown(const platform::PointerEventData& e) override;
  void OnPointerUp(const platform::PointerEventData& e) override;
  void OnPointerClick(const platform::PointerEventData& e) override;

 private:
  void StopScaling();
  platform::Tween attention_;  // the pulse, while it runs
};

}  // namespace Brinehold::Skyvolt
