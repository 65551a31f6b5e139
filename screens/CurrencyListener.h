// CurrencyListener: the cash counter of the top bar. It shows the stored cash; when the cash grows
// it counts up to the new balance over one second of frame time (with the counting sound when the
// change asks for it); when the cash falls or stays, it shows the new balance at once. A new rise
// during a count starts a new count from the value shown at that moment.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

class CurrencyListener : public platform::Component {
 public:
  platform::Handle<platform::Text> currencyText;  // where the number is written
  uint64_t currencyCache = 0;                      // the value shown now

  CurrencyListener() = default;
  CurrencyListener(const CurrencyListener& other)
      : Component(other), currencyText(other.currencyText), currencyCache(other.currencyCache) {}

  // Listens to the cash changes while enabled; shows the stored cash without counting.
  void Start() override;
  // Back from hidden: catches up with the stored cash (counts, silently, when it grew meanwhile).
  void OnEnable() override;
  void OnCurrencyChanged(bool showCounting) { UpdateVisual(showCounting); }
  void UpdateVisual(bool showCounting);
  // How a cash value is written ("1250").
  static std::string Format(uint64_t value);

 private:
  platform::Routine IECount(uint64_t from, uint64_t to, bool showCounting);
  void Show(uint64_t value);
  platform::RoutineId counting_ = 0;
  bool started_ = false;
};

}  // namespace Brinehold::Skyvolt
