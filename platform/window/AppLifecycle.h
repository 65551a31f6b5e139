// AppLifecycle: what the phone's system says about the app (going to the background and coming
// back, losing and regaining focus, running short of memory) turned into the engine's calls, each
// transition sent once however many of the system's events announce it.
//
// Leaving: the touches in progress are cancelled (their ends will never come), the components hear
// OnApplicationFocus(false) then OnApplicationPause(true), and the sound device is suspended.
// Returning: the sound device resumes, the components hear OnApplicationPause(false) then
// OnApplicationFocus(true). While in the background the main loop steps no frames (a phone gives
// the app no time to draw); losing focus alone (a dialog over the game, another desktop window)
// keeps the frames going. Low memory: one log line, and the renderer frees the device copies of
// what no longer exists.
#pragma once

namespace platform {

class Engine;
class InputSystem;

class AppLifecycle {
 public:
  enum class Signal {
    WillEnterBackground,  // the system is about to take the app off screen
    DidEnterBackground,   // the app is off screen
    WillEnterForeground,  // the app is about to come back
    DidEnterForeground,   // the app is on screen again
    FocusLost,            // something covers the game, or another window took the keyboard
    FocusGained,
    LowMemory,
  };

  // Applies one signal; engine and input are the ones the frame uses.
  void Handle(Signal signal, Engine& engine, InputSystem& input);

  // True from the first background signal to the foreground's return.
  bool inBackground() const { return background_; }
  bool focused() const { return focused_; }
  int lowMemoryCount() const { return lowMemoryCount_; }

 private:
  void Leave(Engine& engine, InputSystem& input, bool background);
  void Return(Engine& engine, bool fromBackground);

  bool background_ = false;
  bool focused_ = true;
  int lowMemoryCount_ = 0;
};

}  // namespace platform
