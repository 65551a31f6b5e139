// InGameUI: the in-run panel: the year bar towards the next plane model (both model icons, the
// current total year and the next model's year), the settings button (from level 2) and the two
// rewarded offers of the run (a second plane, a drone), each shown while it can still be taken.
#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/ClickGuard.h"

namespace Brinehold::Skyvolt {

class InGameUI : public platform::Component {
 public:
  platform::Handle<platform::Button> settingBtn, droneBtn, doublePlaneBtn;  // hidden until shown here
  std::array<platform::Handle<platform::Image>, 2> planeImg;            // [0] current model, [1] next
  std::array<platform::Handle<platform::Text>, 2> yearProgressionTxt;   // [0] total year, [1] next model's year
  platform::Handle<platform::Slider> planeProgressionSlider;           // years into the model, of 10

  // First run: listeners, buttons, offers, the bar from the save.
  void Start() override;
  // The bar for a total year `year` of a plane whose model starts at `nextYear`.
  void InitProgression(float year, float nextYear);
  void CheckButtonInGame();
  // Opens the settings popup and pauses the run.
  void OnSettingClick();
  void GetDoublePlane();
  void GetDrone();

 private:
  void ShowModels(int currentLevel, float totalYear, float slider);
  ClickGuard settingGuard_, doubleGuard_, droneGuard_;
};

}  // namespace Brinehold::Skyvolt
