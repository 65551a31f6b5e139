// EventPump: SDL's event queue read into the engine: the mouse as touch 0 (left button), each
// finger as its own touch (1 and up), the back key, quit, and the app's lifecycle (AppLifecycle).
// It needs only SDL's event subsystem, so a test without a window can push events through SDL's
// queue and pump them as the window does.
//
// Touch the way a phone sends it: fingers alone drive everything. Mouse events SDL makes up from
// fingers are ignored (no tap is counted twice). A finger that slides past the window's edge stays
// down at the edge; its end counts wherever it happens.
#pragma once

#include "platform/window/AppLifecycle.h"

namespace platform {

class Engine;
class InputSystem;

class EventPump {
 public:
  // The window's size in its own units (mouse coordinates) and in pixels (the screen's).
  struct Size {
    int windowWidth = 540, windowHeight = 960;
    int pixelWidth = 540, pixelHeight = 960;
  };

  // Handles every pending event; false once quit was asked for (the rest are still handled).
  bool Pump(Engine& engine, InputSystem& input, const Size& size);
  // Handles one event (an SDL_Event); false when it asks to quit.
  bool Handle(const void* sdlEvent, Engine& engine, InputSystem& input, const Size& size);

  AppLifecycle& lifecycle() { return lifecycle_; }
  const AppLifecycle& lifecycle() const { return lifecycle_; }

  // The touch id a finger of SDL's gets (1 and up, never the mouse's 0).
  static int TouchIdOf(long long fingerId);

 private:
  AppLifecycle lifecycle_;
};

}  // namespace platform
