/*
 * Collects keypad characters in typed_, mirrors them in the text field and hands them to the
 * picker on Apply, with one callback that stores the level and one that reloads the scene. Without
 * CheatEnable, Awake destroys the object and Start wires nothing.
 */
#include "screens/DebugLevelPanel.h"

#include "core/ZelkConfig.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/SceneReload.h"

namespace Brinehold::Skyvolt {

namespace {

// Testers' builds only: without the development aids the object goes at once.
bool RemoveUnlessCheats(platform::Component& c) {
  if (Zelk::ZelkConfig::CheatEnable) return false;
  c.gameObject().SetActive(false);
  platform::Object::Destroy(&c.gameObject());
  return true;
}

}  // namespace

void DebugLevelPanel::Awake() { RemoveUnlessCheats(*this); }

void DebugLevelPanel::Start() {
  if (!Zelk::ZelkConfig::CheatEnable) return;
  platform::Handle<DebugLevelPanel> self(this);
  if (platform::Button* b = applyBtn.get())
    b->onClick.AddListener([self] {
      if (self) self->Apply();
    });
  if (platform::Button* b = closeBtn.get())
    b->onClick.AddListener([self] {
      if (self) self->Close();
    });
  ShowTyped();
}

void DebugLevelPanel::Type(char key) {
  if (key == '\b') {
    // pop_back on an empty string is undefined, so delete on empty text is skipped.
    if (!typed_.empty()) typed_.pop_back();
  } else if (((key >= '0' && key <= '9') || key == '-') && typed_.size() < kMaxChars) {
    // A minus is accepted at any position; judging whether the text is a number is left to the
    // picker.
    typed_.push_back(key);
  }
  ShowTyped();
}

void DebugLevelPanel::ShowTyped() {
  if (platform::Text* t = field.get()) t->text = typed_;
}

void DebugLevelPanel::Apply() {
  if (applied_) return;
  const auto stored = picker.Apply(
      typed_, [](int level) { Zelk::UserData::SetLevel(level); }, [] { SceneReload::Reload(); });
  // Set only after a stored level, so rejected text can be corrected and applied again.
  if (stored) applied_ = true;  // the reload is under way
}

void DebugLevelPanel::Close() { gameObject().SetActive(false); }

}  // namespace Brinehold::Skyvolt
