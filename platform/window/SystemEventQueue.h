// SystemEventQueue: puts events on SDL's own queue the way a phone's system (or a desktop's window
// manager) puts them there, for the window's EventPump to read like any other: the app leaving and
// coming back, fingers, the mouse, quit. Tests play a phone with it, without a window or a GPU.
// Opening it starts SDL's event subsystem (counted: the window's own stays as it is).
#pragma once

namespace platform {

class SystemEventQueue {
 public:
  enum class Event {
    WillEnterBackground, DidEnterBackground, WillEnterForeground, DidEnterForeground, LowMemory,
    FocusLost, FocusGained, Minimized, Restored,  // the window's own
    Quit,
  };
  enum class Phase { Down, Move, Up };

  SystemEventQueue();
  ~SystemEventQueue();
  SystemEventQueue(const SystemEventQueue&) = delete;
  SystemEventQueue& operator=(const SystemEventQueue&) = delete;
  // False (with an error line) when SDL's queue could not start.
  bool ok() const { return ok_; }

  bool Push(Event event);
  // A finger at (x, y) across the window, 0..1 from its top-left corner (beyond once it has left).
  bool PushFinger(Phase phase, long long fingerId, float x, float y);
  // The left mouse button at window point (x, y); `madeUpFromTouch`: the mouse event a system adds
  // for a finger.
  bool PushMouse(Phase phase, int x, int y, bool madeUpFromTouch = false);
  // Drops everything still queued.
  void Flush();

 private:
  bool ok_ = false;
};

}  // namespace platform
