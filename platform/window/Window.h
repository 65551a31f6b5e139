// Window: the desktop window with an OpenGL 3.3 core context (SDL2), or the same on SDL's
// "offscreen" video driver when there is no display. Pumps the window system's events into the
// engine's InputSystem (mouse as touch 0, fingers as their own touches) and reports quit, resize
// and the app going to / coming back from the background.
#pragma once

#include <memory>
#include <string>

namespace platform {

class InputSystem;
class Engine;

class Window {
 public:
  struct Options {
    int width = 540, height = 960;
    std::string title = "Skyvolt";
    bool vsync = true;
  };
  // Opens the window and makes its GL context current. nullptr and one error line on failure.
  static std::unique_ptr<Window> Open(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events; returns false once the user asked to quit.
  bool PumpEvents(Engine& engine, InputSystem& input);
  // Shows the frame just drawn.
  void Swap();
  int drawableWidth() const;
  int drawableHeight() const;
  bool offscreen() const { return offscreen_; }
  // The SDL window and GL context, for the renderer (opaque here).
  void* nativeWindow() const { return window_; }
  void* glContext() const { return context_; }

 private:
  Window() = default;
  void* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
};

}  // namespace platform
