// ScreenWidgets: the bricks the screen builders lay out: named widgets placed against the 1080 x
// 1920 reference by an anchor point of the parent, an offset and a size. Every widget gets the
// name it is pressed by (UiDriver finds "HomeUI/Play" by its path).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt::ScreenWidgets {

// Colours of the game's screens.
struct Palette {
  static constexpr platform::Color Panel = platform::Color::Hex(0x1d2a44);
  static constexpr platform::Color PanelLight = platform::Color::Hex(0x2f4470);
  static constexpr platform::Color Green = platform::Color::Hex(0x34c759);
  static constexpr platform::Color Blue = platform::Color::Hex(0x2f80ed);
  static constexpr platform::Color Orange = platform::Color::Hex(0xff9f1c);
  static constexpr platform::Color Purple = platform::Color::Hex(0x8e44ad);
  static constexpr platform::Color Yellow = platform::Color::Hex(0xffd54f);
  static constexpr platform::Color Dim = platform::Color(0, 0, 0, 0.6f);
};

// An empty node filling its parent.
platform::GameObject& Stretched(platform::Transform& parent, const std::string& name);
// An empty node whose centre sits `pos` from `anchor` (fractions of the parent), of `size` (canvas
// units).
platform::GameObject& Node(platform::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                           glm::vec2 size);
// A plain or pictured rectangle; `picture` names a picture of the registry ("" for none).
platform::Image& Picture(platform::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                         glm::vec2 size, platform::Color color, const std::string& picture = "");
platform::Text& Label(platform::Transform& parent, const std::string& name, const std::string& text, float fontSize,
                      glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                      platform::Color color = platform::Color::White());
// A coloured button with a centred caption child "Label".
platform::Button& TextButton(platform::Transform& parent, const std::string& name, const std::string& caption,
                             glm::vec2 anchor, glm::vec2 pos, glm::vec2 size, platform::Color color,
                             float fontSize = 56);
// A horizontal bar from 0 to maxValue: a rim, a dark "Track" and the "FillArea/Fill", split into
// `ticks` equal steps by notches (none below 2); not pressable.
platform::Slider& Bar(platform::Transform& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                      glm::vec2 size, float maxValue, platform::Color fill, int ticks = 0);

}  // namespace Brinehold::Skyvolt::ScreenWidgets
