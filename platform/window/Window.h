// Window: the desktop window with an OpenGL 3.3 core or OpenGL ES 3.0 context (SDL2), or the same
// on SDL's "offscreen" video driver when there is no display. Pumps the window system's events
// into the engine (EventPump: the mouse as touch 0, fingers as their own touches, the back key, the
// app going to and coming back from the background) and applies the simulated screen insets of a
// notched phone to the InputSystem's safe area.
#pragma once

#include <memory>
#include <string>

#include "platform/input/Input.h"
#include "platform/window/EventPump.h"

namespace platform {

class InputSystem;
class Engine;

// Which GL the window's context speaks. FromEnvironment reads SKYVOLT_GL_CONTEXT ("gles" or "gl";
// unset: "gl"), so any program or test can be run on either without a flag of its own.
enum class GlContextKind { FromEnvironment, Desktop, Es };

class Window {
 public:
  struct Options {
    int width = 540, height = 960;
    std::string title = "Skyvolt";
    bool vsync = true;
    GlContextKind context = GlContextKind::FromEnvironment;
    // The screen's covered edges (pixels), as a phone's notch and gesture bar cover them.
    ScreenInsets safeInsets;
  };
  // Opens the window and makes its GL context current. nullptr and one error line on failure.
  static std::unique_ptr<Window> Open(const Options& options);
  // The kind FromEnvironment stands for now (Desktop unless SKYVOLT_GL_CONTEXT says "gles").
  static GlContextKind EnvironmentContext();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events; returns false once the user asked to quit.
  bool PumpEvents(Engine& engine, InputSystem& input);
  // True while the app is in the background: draw nothing, step nothing, wait for events.
  bool suspended() const { return pump_.lifecycle().inBackground(); }
  // Sleeps until an event arrives or `milliseconds` pass (the loop's wait while suspended).
  void WaitForEvents(int milliseconds);
  AppLifecycle& lifecycle() { return pump_.lifecycle(); }
  // Shows the frame just drawn.
  void Swap();
  int drawableWidth() const;
  int drawableHeight() const;
  bool offscreen() const { return offscreen_; }
  // True when the context is OpenGL ES.
  bool es() const { return es_; }
  const ScreenInsets& safeInsets() const { return insets_; }
  // The SDL window and GL context, for the renderer (opaque here).
  void* nativeWindow() const { return window_; }
  void* glContext() const { return context_; }

 private:
  Window() = default;
  void* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  bool es_ = false;
  ScreenInsets insets_;
  EventPump pump_;
};

}  // namespace platform
