// SettingPopup: the sound and vibration switches (stored at once, shown again from the store
// without animation each time the popup opens) and, over a paused run, resume and home. Closing
// a pause resumes the run; home refreshes the banner, offers the "quit_ingame" interstitial and
// then reloads the game scene (shown or not).
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "screens/ClickGuard.h"
#include "screens/ToggleButton.h"

namespace Brinehold::Skyvolt {

class SettingPopup : public platform::Component {
 public:
  platform::Handle<ToggleButton> soundButton, vibrateButton;
  platform::Handle<platform::Button> closeBtn, homeBtn, resumeBtn;
  bool _pause = false;   // opened as the pause of a run

  // Hears the pauses of the run from its creation on.
  void Awake() override;
  // Hooks the buttons (first time) and shows the stored switches without animation.
  void OnEnable() override;
  void OnCloseClick();
  void OnHomeClick();

 private:
  ClickGuard closeGuard_;
  bool hooked_ = false;    // the buttons call this popup
  bool leaving_ = false;   // the home button was pressed: the scene reload is on its way
};

}  // namespace Brinehold::Skyvolt
