// ToggleButton: an ON/OFF switch of the settings popup: the knob slides to +ctrlPos (on) or
// -ctrlPos (off), the pictures and the "ON"/"OFF" text follow. SwitchSound / SwitchVibarate flip and
// store the player's setting at once.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

struct ButtonState {
  std::shared_ptr<platform::Sprite> SwitchOn, SwitchOff, BGOn, BGOff;
};

class ToggleButton : public platform::Component {
 public:
  platform::Handle<platform::Image> frameIMG;   // background
  platform::Handle<platform::Image> switchIMG;  // knob
  platform::Handle<platform::Text> stateTxt;    // "ON" / "OFF"
  ButtonState buttonState;
  float ctrlPos = 50;                           // canvas units: knob offset to either side
  platform::Color bgOnColor = platform::Color::Hex(0x34c759);   // background tint while on
  platform::Color bgOffColor = platform::Color::Hex(0x8a8f98);  // ... while off

  // With isAnim the knob slides there in 0.2 s, else it is placed at once.
  void UpdateState(bool isOn, bool isAnim);
  void SwitchSound();
  void SwitchVibarate();
  bool isOn() const { return isOn_; }

 private:
  platform::Tween slide_;
  bool isOn_ = false;
};

}  // namespace Brinehold::Skyvolt
