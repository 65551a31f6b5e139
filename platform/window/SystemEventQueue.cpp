/*
 * Builds SDL events from small enums and pushes them on SDL's own queue, where they wait until
 * something pumps it. The constructor's result governs the rest: if the subsystem did not start,
 * pushes return false, and flushing and destruction leave SDL alone.
 */
#include "platform/window/SystemEventQueue.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/log/Log.h"

namespace platform {

namespace {
bool PushEvent(SDL_Event& e) {
  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // error; the last two both count as failure.
  if (SDL_PushEvent(&e) == 1) return true;
  Log::Error(fmt::format("SystemEventQueue: SDL did not take the event: {}", SDL_GetError()));
  return false;
}
}  // namespace

SystemEventQueue::SystemEventQueue() {
  ok_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  if (!ok_) Log::Error(fmt::format("SystemEventQueue: SDL's event queue could not start: {}", SDL_GetError()));
}

SystemEventQueue::~SystemEventQueue() {
  // Balances the constructor's successful start; an unmatched quit would take away a start counted
  // for another user of the subsystem.
  if (ok_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SystemEventQueue::Flush() {
  // The range spans all event types, so events queued by others go too.
  if (ok_) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool SystemEventQueue::Push(Event event) {
  if (!ok_) return false;
  SDL_Event e{};
  auto window = [&](Uint8 what) {
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
  };
  switch (event) {
    case Event::WillEnterBackground: e.type = SDL_APP_WILLENTERBACKGROUND; break;
    case Event::DidEnterBackground: e.type = SDL_APP_DIDENTERBACKGROUND; break;
    case Event::WillEnterForeground: e.type = SDL_APP_WILLENTERFOREGROUND; break;
    case Event::DidEnterForeground: e.type = SDL_APP_DIDENTERFOREGROUND; break;
    case Event::LowMemory: e.type = SDL_APP_LOWMEMORY; break;
    case Event::FocusLost: window(SDL_WINDOWEVENT_FOCUS_LOST); break;
    case Event::FocusGained: window(SDL_WINDOWEVENT_FOCUS_GAINED); break;
    case Event::Minimized: window(SDL_WINDOWEVENT_MINIMIZED); break;
    case Event::Restored: window(SDL_WINDOWEVENT_RESTORED); break;
    case Event::Quit: e.type = SDL_QUIT; break;
  }
  return PushEvent(e);
}

// The position is stored as given; the flip and clamp happen when EventPump reads it. On a 540 by
// 960 screen, (0.5, 0.25) arrives as pixel (270, 720).
bool SystemEventQueue::PushFinger(Phase phase, long long fingerId, float x, float y) {
  if (!ok_) return false;
  SDL_Event e{};
  e.type = phase == Phase::Down ? SDL_FINGERDOWN : phase == Phase::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = fingerId;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = phase == Phase::Up ? 0.0f : 1.0f;
  return PushEvent(e);
}

bool SystemEventQueue::PushMouse(Phase phase, int x, int y, bool madeUpFromTouch) {
  if (!ok_) return false;
  SDL_Event e{};
  const Uint32 which = madeUpFromTouch ? SDL_TOUCH_MOUSEID : 0;
  if (phase == Phase::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    // EventPump ignores motion without the left button held, so a move must carry this mask to be
    // seen as a drag.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.type = phase == Phase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = phase == Phase::Down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
  }
  return PushEvent(e);
}

}  // namespace platform
