// AddCurrencyButton: a development aid (only with the cheats on, else it removes itself): its
// button adds 100000 cash, counted up on the top bar.
#pragma once

#include "platform/engine/Component.h"

namespace Brinehold::Skyvolt {

class AddCurrencyButton : public platform::Component {
 public:
  static constexpr unsigned long long Amount = 100000;
  void Start() override;
  void AddCurrency();
};

}  // namespace Brinehold::Skyvolt
