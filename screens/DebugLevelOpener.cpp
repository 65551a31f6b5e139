/*
 * Wires the button on its own object to show debugLevelUI through a DebugLevelButton, or destroys
 * that object in Awake when CheatEnable is off.
 */
#include "screens/DebugLevelOpener.h"

#include "core/ZelkConfig.h"
#include "data/DebugLevelButton.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace Brinehold::Skyvolt {

void DebugLevelOpener::Awake() {
  if (Zelk::ZelkConfig::CheatEnable) return;
  gameObject().SetActive(false);
  platform::Object::Destroy(&gameObject());
}

void DebugLevelOpener::Start() {
  if (!Zelk::ZelkConfig::CheatEnable) return;
  if (auto* b = GetComponent<platform::Button>())
    b->onClick.AddListener([self = platform::Handle<DebugLevelOpener>(this)] {
      // The listener holds a handle instead of a raw pointer, so a click after the component is
      // gone does nothing.
      if (self) self->EnableUI();
    });
}

void DebugLevelOpener::EnableUI() {
  DebugLevelButton button;
  platform::Handle<platform::GameObject> panel = debugLevelUI;
  if (panel) button.debugLevelUI = [panel] {
    if (panel) panel->SetActive(true);
  };
  button.EnableUI();
}

}  // namespace Brinehold::Skyvolt
