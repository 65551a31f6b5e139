// TopGUICtrl: the top bar: the level to play ("Level 3", written once per scene load) and the cash
// counter group. OnSwitchCurrencyBar shows or hides its parts while the bar is enabled.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

class TopGUICtrl : public platform::Component {
 public:
  platform::Handle<platform::Text> levelTxt;        // "Level {0}"
  platform::Handle<platform::GameObject> moneyCurr;  // the cash counter group
  platform::Handle<platform::GameObject> debugObj;   // optional: shown with the counters

  void Start() override;
  // The counter group (and debugObj) follow isActiveAll; the level text follows isActiveLevelText.
  void OnSwitchAllTo(bool isActiveAll, bool isActiveLevelText);
  // The level text for a saved level (out-of-range levels are shown as the nearest sane one).
  static std::string LevelText(long long level);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
