// NoticeText: the floating one-line notice ("CASH NOT ENOUGH!", "AD NOT AVAILABLE!"), one per
// process, drawn over every screen. Instance() copies the template "NoticeText/NoticeText" the first
// time (its root carries a Canvas above the screens and this component) and keeps it across scene
// loads. A notice starts at the centre of the screen, rises 100 canvas units in 0.4 s with an
// overshoot, and fades out from 0.7 s to 1 s, all on real time; then the text is switched off. A new
// notice during a running one starts again from the centre with its own colour.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

class NoticeText : public platform::Component {
 public:
  static constexpr float FontSize = 50;            // canvas units, at the 1080 x 1920 reference
  static constexpr float RiseHeight = 100;         // canvas units above the centre
  static constexpr float RiseTime = 0.4f;          // seconds, out-back ease
  static constexpr float FadeDelay = 0.7f;         // seconds after the notice appears
  static constexpr float FadeTime = 0.3f;          // seconds to transparent
  static constexpr platform::Color NormalColor{1, 1, 1, 1};
  static constexpr platform::Color ErrorColor{1, 0, 0, 1};

  platform::Handle<platform::Text> noticeText;     // the child "Text", made by the first notice

  NoticeText() = default;
  NoticeText(const NoticeText& other) : Component(other), noticeText(other.noticeText) {}

  // The process's notice, made from its template on first use. None (after the error line "File not
  // exist in path: Resources/NoticeText/NoticeText") when the template is missing.
  static NoticeText* Instance();

  // Shows `message`, red when `errorMessage`, else white.
  void ShowNotice(std::string_view message, bool errorMessage);

  // The creation step: a second notice object is destroyed at once; the first is registered and kept
  // across scene loads.
  void Awake() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  static inline platform::Handle<NoticeText> _ins;

  platform::Tween rise_, fade_;
};

}  // namespace Brinehold::Skyvolt
