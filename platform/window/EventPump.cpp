/*
 * Drains SDL's queue and turns what it finds into pointer and back-key calls on the input system
 * or signals for the lifecycle object. The mouse and the fingers share the same pointer calls and
 * differ only by id: 0 for the mouse, 1 to 1000 for fingers. Positions are converted to clamped,
 * bottom-left pixels before they are passed on. Quit shows up only in the return value.
 */
#include "platform/window/EventPump.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace platform {

// The cast to unsigned comes before the remainder, so a negative id cannot give a negative result:
// 2005 becomes 6, and -1 becomes 616.
int EventPump::TouchIdOf(long long fingerId) {
  // SDL's finger ids are large and any sign; ours stay small and above the mouse's 0.
  return 1 + static_cast<int>(static_cast<unsigned long long>(fingerId) % 1000);
}

bool EventPump::Pump(Engine& engine, InputSystem& input, const Size& size) {
  input.SetScreenSize(size.pixelWidth, size.pixelHeight);
  bool keepRunning = true;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (!Handle(&e, engine, input, size)) keepRunning = false;
  return keepRunning;
}

bool EventPump::Handle(const void* sdlEvent, Engine& engine, InputSystem& input, const Size& size) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  const float pixW = static_cast<float>(size.pixelWidth), pixH = static_cast<float>(size.pixelHeight);
  // Screen pixels have a bottom-left origin; a point off the window is held at its edge.
  auto onScreen = [&](float x, float y) {
    // In a 540 by 960 window, y = 0 at the top gives 960, held at 959. The inner max keeps the
    // upper bound at 0 or more when the size is zero, since std::clamp needs its low bound no
    // greater than its high one.
    return glm::vec2(std::clamp(x, 0.0f, std::max(pixW - 1, 0.0f)), std::clamp(pixH - y, 0.0f, std::max(pixH - 1, 0.0f)));
  };
  // Mouse events come in window units: with 1080 pixels across a 540-unit window, x = 100 becomes
  // pixel 200. A window size of zero scales by 1 instead of dividing by zero.
  auto fromWindow = [&](int x, int y) {
    float sx = size.windowWidth > 0 ? pixW / size.windowWidth : 1.0f;
    float sy = size.windowHeight > 0 ? pixH / size.windowHeight : 1.0f;
    return onScreen(x * sx, y * sy);
  };
  using Signal = AppLifecycle::Signal;
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input.PointerDown(0, fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Hovering without the left button is dropped, so a move is sent only during a press.
      if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
        input.PointerMove(0, fromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input.PointerUp(0, fromWindow(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 across the window (beyond it once the finger has left it).
      const int id = TouchIdOf(e.tfinger.fingerId);
      const glm::vec2 p = onScreen(e.tfinger.x * pixW, e.tfinger.y * pixH);
      if (e.type == SDL_FINGERDOWN) input.PointerDown(id, p);
      else if (e.type == SDL_FINGERMOTION) input.PointerMove(id, p);
      else input.PointerUp(id, p);
      break;
    }
    case SDL_KEYDOWN:
      // Key repeats are skipped, so holding the key down counts as one press.
      if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) input.BackKey();
      break;
    case SDL_APP_WILLENTERBACKGROUND: lifecycle_.Handle(Signal::WillEnterBackground, engine, input); break;
    case SDL_APP_DIDENTERBACKGROUND: lifecycle_.Handle(Signal::DidEnterBackground, engine, input); break;
    case SDL_APP_WILLENTERFOREGROUND: lifecycle_.Handle(Signal::WillEnterForeground, engine, input); break;
    case SDL_APP_DIDENTERFOREGROUND: lifecycle_.Handle(Signal::DidEnterForeground, engine, input); break;
    case SDL_APP_LOWMEMORY: lifecycle_.Handle(Signal::LowMemory, engine, input); break;
    case SDL_WINDOWEVENT:
      // A desktop window: minimising is going to the background, restoring is coming back.
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle_.Handle(Signal::FocusGained, engine, input); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: lifecycle_.Handle(Signal::FocusLost, engine, input); break;
        case SDL_WINDOWEVENT_MINIMIZED: lifecycle_.Handle(Signal::WillEnterBackground, engine, input); break;
        // Sent as the "did" signal because AppLifecycle does nothing on WillEnterForeground; with
        // that one the app would stay in the background.
        case SDL_WINDOWEVENT_RESTORED:
          lifecycle_.Handle(Signal::DidEnterForeground, engine, input);
          break;
        default: break;
      }
      break;
    default: break;
  }
  return true;
}

}  // namespace platform
