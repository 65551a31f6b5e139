// BonusTextOfferCtrl: the little "+1" text that rises from an upgrade button: it fades (icon, bonus
// and name) after half a second; its running animations stop when it goes.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

class BonusTextOfferCtrl : public platform::Component {
 public:
  platform::Handle<platform::Image> icon;     // optional
  platform::Handle<platform::Text> bonusTxt;
  platform::Handle<platform::Text> nameTxt;   // optional

  // Fades every part to transparent in 0.2 s after 0.5 s.
  void FadeEffect();
  void OnDestroy() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  std::vector<platform::Tween> tweens_;
};

}  // namespace Brinehold::Skyvolt
