/*
 * Toggles a set of panels from a touch count polled each frame. currentUIs doubles as the state:
 * empty means the next toggle hides, filled means it restores just those panels, so ones that were
 * already off stay off.
 */
#include "screens/panels/HideAllUI.h"

#include "core/ZelkConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace Brinehold::Skyvolt {

void HideAllUI::Awake() {
  if (Zelk::ZelkConfig::CheatEnable) return;
  gameObject().SetActive(false);
  platform::Object::Destroy(&gameObject());
}

void HideAllUI::Update() {
  if (platform::Input::touchCount() < touchCountTrigger) return;
  const float now = platform::Time::time();
  if (now - lastTouchedTime >= timeCapping) {
    if (currentUIs.empty()) {
      for (const auto& ui : uiToHide)
        if (ui && ui->activeSelf()) {
          ui->SetActive(false);
          currentUIs.push_back(ui);
        }
    } else {
      for (const auto& ui : currentUIs)
        if (ui) ui->SetActive(true);
      currentUIs.clear();
    }
  }
  // Written whether or not a toggle happened, so one long press toggles only once.
  lastTouchedTime = now;
}

void HideAllUI::RemapReferences(const platform::CloneMap& map) {
  for (auto& ui : uiToHide) ui = map.Remap(ui);
  for (auto& ui : currentUIs) ui = map.Remap(ui);
}

}  // namespace Brinehold::Skyvolt
