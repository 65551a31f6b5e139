// DebugLevelPanel: the testers' level picker panel: a text field showing the typed number, a keypad
// (digits, minus, delete), apply and close. Apply stores the typed level, clamped to [0, levelMax],
// as "CurrentLevel" and reloads the game scene; text that is no number is ignored. The panel and its
// opening button (DebugLevelOpener) remove themselves unless the development aids are on (--cheats).
#pragma once

#include <string>

#include "data/DebugLevel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class DebugLevelPanel : public platform::Component {
 public:
  static constexpr size_t kMaxChars = 11;  // enough for any 32-bit number with its sign

  platform::Handle<platform::Text> field;  // the text field
  platform::Handle<platform::Button> applyBtn, closeBtn;
  DebugLevel picker;                       // levelMax 20

  void Awake() override;
  void Start() override;

  // Keypad input: a digit, '-' or '\b' (delete the last character).
  void Type(char key);
  void Apply();
  void Close();

  const std::string& typed() const { return typed_; }

 private:
  void ShowTyped();
  std::string typed_;
  bool applied_ = false;
};

}  // namespace Brinehold::Skyvolt
