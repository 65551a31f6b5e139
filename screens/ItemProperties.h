// ItemProperties: one stat row of an offer popup: the stat's name, its value now and what the offer
// gives ("+N"). The item offer fills name and gain; the plane offer fills the old and new values.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Text;
}

namespace Brinehold::Skyvolt {

class ItemProperties : public platform::Component {
 public:
  platform::Handle<platform::Text> namePropertyTxt;
  platform::Handle<platform::Text> oldStatsTxt;
  platform::Handle<platform::Text> newStatsTxt;

  ItemProperties() = default;
  ItemProperties(const ItemProperties& other);

  // Name text, and "+{0}" with `newStats`.
  void Show(const std::string& nameProperty, float newStats);
  // "{0}" with `oldStats`, "+{0}" with `newStats` (the name stays as built).
  void ShowWeapon(float oldStats, float newStats);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
