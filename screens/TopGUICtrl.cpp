/*
 * Writes the level text once in Start, then only shows or hides the bar's parts as
 * OnSwitchCurrencyBar events ask.
 */
#include "screens/TopGUICtrl.h"

#include <fmt/format.h>

#include "core/EventDispatcherExtension.h"
#include "gameplay/EventDefine.h"
#include "persistence/UserData.h"

namespace Brinehold::Skyvolt {

void TopGUICtrl::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnSwitchCurrencyBar>(
      this, [this](const EventDefine::OnSwitchCurrencyBar& e) { OnSwitchAllTo(e.isActiveAll, e.isActiveLevelText); },
      true);
  if (platform::Text* text = levelTxt.get()) text->text = LevelText(Zelk::UserData::CurrentLevel());
}

void TopGUICtrl::OnSwitchAllTo(bool isActiveAll, bool isActiveLevelText) {
  if (platform::GameObject* money = moneyCurr.get()) money->SetActive(isActiveAll);
  if (platform::GameObject* debug = debugObj.get()) debug->SetActive(isActiveAll);
  // Switches the text's object and leaves its string alone, so the level written in Start is still
  // there when it shows again.
  if (platform::Text* text = levelTxt.get()) text->gameObject().SetActive(isActiveLevelText);
}

// Anything below 1 is raised to 1, so 0 gives "Level 1" and 7 gives "Level 7"; there is no upper
// limit.
std::string TopGUICtrl::LevelText(long long level) { return fmt::format("Level {0}", level < 1 ? 1 : level); }

void TopGUICtrl::RemapReferences(const platform::CloneMap& map) {
  levelTxt = map.Remap(levelTxt);
  moneyCurr = map.Remap(moneyCurr);
  debugObj = map.Remap(debugObj);
}

}  // namespace Brinehold::Skyvolt
