/*
 * Turns the first press of the retry button into one scene reload; clicked_ is not set back here,
 * so later presses return at once.
 */
#include "screens/RetryUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/SceneReload.h"

namespace Brinehold::Skyvolt {

void RetryUI::RemapReferences(const platform::CloneMap& map) { retryButton = map.Remap(retryButton); }

void RetryUI::Start() {
  if (platform::Button* b = retryButton.get())
    b->onClick.AddListener([self = platform::Handle<RetryUI>(this)] {
      if (self) self->OnRetryClicked();
    });
}

void RetryUI::OnRetryClicked() {
  if (clicked_) return;
  // Set before the request, whose callback can run inside the call.
  clicked_ = true;
  gameObject().SetActive(false);
  SceneReload::AfterInterstitial("Retry");
}

}  // namespace Brinehold::Skyvolt
