// ItemProgressionUI: the progression item's badge on the run summary. The item's picture is covered
// by a fill over the part not yet earned; the fill shrinks by this run's share ("progressAddValue" /
// 100) in 0.75 s (out-circ) while the text counts the whole percent earned. At the end the share is
// saved ("ItemProgression", not capped); a complete item marks its offer pending and opens the item
// offer popup, and the badge flies to its place when the popup closes; otherwise the badge flies at
// once. The end action given to Init runs after the flight (1 s).
//
// What callers may rely on:
// - The end acts once, however often the badge is started.
// - An item counts as complete once less than a hundredth of a percent is left (shares are sums of
//   floats: five shares of 20 must complete the item).
// - With no item at the player's place in the chain (the chain is all claimed) the badge stays
//   hidden and the end action runs at once.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/OfferItem.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class ItemProgressionUI : public platform::Component {
 public:
  static constexpr float kFillTime = 0.75f;     // seconds of the fill
  static constexpr float kFlyTime = 0.5f;       // seconds of the move, then of the scale
  static constexpr float kComplete = 1e-4f;     // fill left that still counts as complete

  platform::Handle<platform::GameObject> title;            // "NEW ITEM" line, hidden when not complete
  platform::Handle<platform::GameObject> mainTrs;          // the badge
  platform::Handle<platform::Text> itemName;
  platform::Handle<platform::Text> itemProgressTxt;        // "{0}%"
  platform::Handle<platform::Image> mainImg;               // the item picture
  platform::Handle<platform::Image> progressImg;           // the fill covering what is not yet earned
  platform::Handle<platform::GameObject> targetHandPlace;  // where the badge flies at the end
  OfferItem offerItem;
  std::function<void()> animShowOfferCallback;             // the end action
  float currentPer = 0;                                    // earned fraction before this run
  float addValue = 0;                                      // this run's share
  bool isFinishHandAnim = false;

  ItemProgressionUI() = default;
  ItemProgressionUI(const ItemProgressionUI& other);

  void Init(std::function<void()> showOffercallback);
  void Show();
  void ShowBonusUIAnim();
  void UpdateHandProgressText();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Finish();
  bool flown_ = false;
};

}  // namespace Brinehold::Skyvolt
