/*
 * Flips a stored setting and paints the result. The Switch methods read the setting from SFX,
 * store its opposite and hand that to UpdateState, which only paints, so a caller can show a
 * stored value without writing it.
 */
#include "screens/ToggleButton.h"

#include "core/Logs.h"
#include "gameplay/SFX.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void ToggleButton::UpdateState(bool isOn, bool isAnim) {
  isOn_ = isOn;
  if (platform::Image* knob = switchIMG.get()) knob->sprite = isOn ? buttonState.SwitchOn : buttonState.SwitchOff;
  if (platform::Image* bg = frameIMG.get()) {
    bg->sprite = isOn ? buttonState.BGOn : buttonState.BGOff;
    bg->color = isOn ? bgOnColor : bgOffColor;
  }
  if (platform::Text* text = stateTxt.get()) text->text = isOn ? "ON" : "OFF";
  platform::Image* knob = switchIMG.get();
  if (!knob) return;
  float target = isOn ? ctrlPos : -ctrlPos;
  // An earlier slide must end first, or it would go on pulling the knob to the old side, even
  // after a direct placement.
  slide_.Kill();
  platform::Transform& t = knob->transform();
  if (isAnim) {
    slide_ = platform::DOLocalMoveX(t, target, 0.2f);
  } else {
    // Only x is replaced; y and z keep their layout values.
    glm::vec3 at = t.localPosition();
    at.x = target;
    t.SetLocalPosition(at);
  }
}

void ToggleButton::SwitchSound() {
  bool on = !SFX::SoundEnable();
  SFX::SetSoundEnable(on);
  UpdateState(on, true);
  Zelk::Logs::Log(std::string("Switch to ") + (on ? "True" : "False"));
}

void ToggleButton::SwitchVibarate() {
  bool on = !SFX::VibrateEnable();
  SFX::SetVibrateEnable(on);
  UpdateState(on, true);
  Zelk::Logs::Log(std::string("Switch to ") + (on ? "True" : "False"));
}

}  // namespace Brinehold::Skyvolt
