// Presentation: what the player sees and hears, installed in one call. Adds to the engine the
// Renderer (GL when a window is given and GL starts, else null), the UISystem (reads touches from
// the engine's InputSystem; add that first) and the AudioSystem (SDL audio when a window is given
// and a device opens, else null) and loads the font; sounds and pictures are made on first use.
// Headless runs (no window) get the null back-ends: same behaviour, no device.
#pragma once

#include <string>

namespace platform {

class Engine;
class Window;
class Renderer;
class UISystem;
class AudioSystem;

struct PresentationOptions {
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // every text's font
  float matchWidthOrHeight = 0;        // canvas scaling: 0 = match the 1080 width, 1 = the 1920 height
  bool audioDevice = true;             // false: null audio even with a window (muted desktop runs)
  bool presentEachFrame = true;        // the renderer shows each frame in the window (Window::Swap)
  // Draw the notch, corners and gesture bar that the safe area implies over everything (a desktop
  // pretending a phone; a real phone has them in its glass).
  bool drawScreenCutouts = false;
};

struct Presentation {
  Renderer* renderer = nullptr;
  UISystem* ui = nullptr;
  AudioSystem* audio = nullptr;
};

// Adds the three systems once (a second call returns the ones already there).
Presentation InstallPresentation(Engine& engine, Window* windowOrNullForHeadless, const PresentationOptions& options);
// Writes the last drawn frame as PNG. False with an error line when there is no renderer or it
// has no pixels (the null renderer).
bool SaveScreenshot(Engine& engine, const std::string& pngPath);

}  // namespace platform
