#include "services/Resolution.h"

#include <fmt/format.h>

#include "core/ZelkConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

void Resolution::Awake() {
  if (Zelk::ZelkConfig::CheatEnable) return;
  gameObject().SetActive(false);  // gone before it draws once
  platform::Object::Destroy(&gameObject());
}

void Resolution::Update() {
  // The window may be resized: the text follows, rebuilt only when the size changes.
  int width = platform::Screen::width(), height = platform::Screen::height();
  if (width == shownWidth_ && height == shownHeight_) return;
  shownWidth_ = width;
  shownHeight_ = height;
  if (resolutionText) resolutionText->text = fmt::format("{0} x {1}", width, height);
}

void Resolution::OnStartGame() { gameObject().SetActive(false); }

void Resolution::RemapReferences(const platform::CloneMap& map) { resolutionText = map.Remap(resolutionText); }

}  // namespace Brinehold::Skyvolt
