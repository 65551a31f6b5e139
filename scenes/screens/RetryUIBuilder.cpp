/*
 * Builds the lost run's panel with a fixed message and one button, gives the button to the RetryUI
 * component and returns the panel switched off.
 */
#include "scenes/screens/RetryUIBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/panels/PanelLook.h"

namespace Brinehold::Skyvolt {

namespace {
using namespace ScreenWidgets;
using glm::vec2;
constexpr vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
}  // namespace

RetryUI& BuildRetryUI(platform::Transform& parent) {
  PanelParts parts = PanelLook::Build(parent, "RetryUI", "LEVEL FAILED", {900, 700});
  auto& retry = parts.root->AddComponent<RetryUI>();
  Label(parts.body->transform(), "Message", "The plane was stopped.", 52, kTop, {0, -110}, {820, 80});
  // The button's centre is 110 units above the body's bottom edge and its height 170, so it spans
  // 25 to 195.
  retry.retryButton = &TextButton(parts.body->transform(), "Retry", "RETRY", kBottom, {0, 110}, {520, 170},
                                  Palette::Green, 72);
  parts.root->SetActive(false);
  return retry;
}

}  // namespace Brinehold::Skyvolt
