// CashFlyToCounter: cash taken on the road flies to the cash counter. When a note is collected, a
// few coins burst from where it was seen on the screen and fly into the counter's icon (the
// in-run display's collect effect, ItemCollectEffect). Only frames that are drawn show it:
// headless runs, or a scene without the effect, pay nothing and log nothing.
#pragma once

#include "gameplay/interactables/Cash.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class RectTransform;
}

namespace Brinehold::Skyvolt {

class CashFlyToCounter : public platform::Component {
 public:
  platform::Handle<platform::RectTransform> icon;   // where the coins land
  int coins = 4;                                     // coins per note taken

  void OnEnable() override;
  // Notes sent flying since the scene began.
  int flights() const { return flights_; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Fly(const Cash::Collected& e);
  int flights_ = 0;
};

}  // namespace Brinehold::Skyvolt
