// The start-up overlays' templates and the widgets the start-up scenes share.
//
// "Transition/Transition": the scene-change cover, on a canvas above every screen: a full-screen
// night-blue frame that takes every touch (hidden until a fade shows it), the game's logo (the
// first plane's picture) and a progress bar at the bottom (hidden until shown).
// Its fade images are the frame and the logo.
#pragma once

#include <string>

#include "platform/render/Color.h"

namespace platform {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

constexpr const char* kTransitionPath = "Transition/Transition";
constexpr int kTransitionSortingOrder = 900;   // above every screen; below the ad overlays

// Registers the start-up templates (idempotent).
void RegisterStartupTemplates();

// Widget helpers for the start-up screens (canvas units of the 1080 x 1920 reference).
namespace startup_ui {
platform::GameObject& Widget(platform::GameObject& parent, const std::string& name);
// A full-screen image of one colour.
platform::Image& Backdrop(platform::GameObject& parent, const std::string& name, const platform::Color& color);
// The game's logo: the first plane's picture (size x size) a little above the middle.
platform::Image& Logo(platform::GameObject& parent, const std::string& name, float size);
// The game's name in large letters under the logo's place.
platform::Text& Title(platform::GameObject& parent, const std::string& name);
// A horizontal bar near the bottom of the screen: a dark track and a filled image.
platform::Image& ProgressBar(platform::GameObject& parent, const std::string& name, float y);
// A slider (0..1, not pressable) drawn like ProgressBar.
platform::Slider& LoadingSlider(platform::GameObject& parent, const std::string& name, float y);
}  // namespace startup_ui

}  // namespace Brinehold::Skyvolt
