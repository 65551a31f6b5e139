// RetryUI: the end-of-run screen of a lost run. Its one button hides the screen, asks for an
// interstitial ("Retry") and reloads the game scene; a second press does nothing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
}

namespace Brinehold::Skyvolt {

class RetryUI : public platform::Component {
 public:
  platform::Handle<platform::Button> retryButton;  // bound to OnRetryClicked at the first run

  RetryUI() = default;
  RetryUI(const RetryUI& other) : Component(other), retryButton(other.retryButton) {}

  void Start() override;
  void OnRetryClicked();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  bool clicked_ = false;
};

}  // namespace Brinehold::Skyvolt
