// AOAAdmob: the first network's app-open slot ("AOA"). Requests when created by its adapter.
#pragma once

#include "ads/admob/AdmodSlotBase.h"

namespace Zelk::Api::Ads {

class AOAAdmob : public AdmodSlotBase {
 public:
  AOAAdmob(std::string adSlotId, bool enableLog) : AdmodSlotBase(std::move(adSlotId), enableLog) {}

  std::string AdType() const override { return "AOA"; }
  bool IsLoaded() override;
  void DoRequest() override;
  // Shows the loaded ad and runs `onAdClose` when it ends; runs it at once when none is loaded.
  void Show(Callback onAdClose);
  void Destroy() override;
};

}  // namespace Zelk::Api::Ads
