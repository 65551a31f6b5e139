// SDL2 window and its GL context. Depends on SDL2 only (GL functions are loaded by the renderer
// through libepoxy once this context is current, desktop GL or GLES alike).
#include "platform/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace platform {

// Unset, empty and "gl" all give Desktop. The match is exact and case-sensitive, so "GLES" ends in
// the warning and still gets Desktop, and a misspelt value never stops the window from opening.
GlContextKind Window::EnvironmentContext() {
  const char* v = std::getenv("SKYVOLT_GL_CONTEXT");
  if (!v || !*v || std::strcmp(v, "gl") == 0) return GlContextKind::Desktop;
  if (std::strcmp(v, "gles") == 0) return GlContextKind::Es;
  Log::Warning(fmt::format("Window: SKYVOLT_GL_CONTEXT='{}' is neither 'gl' nor 'gles'; using gl", v));
  return GlContextKind::Desktop;
}

std::unique_ptr<Window> Window::Open(const Options& options) {
  // Touches come as fingers and the mouse as the mouse: neither is doubled as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(fmt::format("Window: SDL video could not start: {}", SDL_GetError()));
    return nullptr;
  }
  // An explicit kind in the options wins; the environment is read only for FromEnvironment.
  const GlContextKind kind = options.context == GlContextKind::FromEnvironment ? EnvironmentContext() : options.context;
  const bool es = kind == GlContextKind::Es;
  // SDL keeps these attributes globally, so the reset stops values set for an earlier window from
  // carrying over. They must be in place before SDL_CreateWindow, which already uses them to
  // choose the pixel format.
  SDL_GL_ResetAttributes();
  if (es) {
    // What every GLES 3 phone offers; a newer driver gives a compatible 3.x context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const char* what = es ? "OpenGL ES 3.0" : "OpenGL 3.3 core";

  // With high DPI allowed, the size asked for is in window units: 540 x 960 on a display scaled by
  // 2 can give a drawable of 1080 x 1920 pixels.
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(fmt::format("Window: could not open a {} x {} window with {}: {}", options.width, options.height, what,
                           SDL_GetError()));
    // No Window exists yet whose destructor could clean up, so each failure path undoes the steps
    // taken so far itself, after the error text has been read.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error(fmt::format("Window: no {} context: {}", what, SDL_GetError()));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  // A driver may refuse to sync; the frame is then swapped at once rather than the open failing.
  if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  // The constructor is private, so std::make_unique could not reach it.
  std::unique_ptr<Window> w(new Window());
  w->window_ = window;
  w->context_ = context;
  w->es_ = es;
  w->insets_ = options.safeInsets;
  const char* driver = SDL_GetCurrentVideoDriver();
  w->offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
  return w;
}

Window::~Window() {
  // The context goes before the window it was made for, and the subsystems go last. SDL counts
  // subsystem starts, so this quit balances the one in Open.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
  return h;
}

void Window::Swap() {
  // Off screen a phone must not draw (its surface may be gone); the last frame stays.
  if (!suspended()) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

// The null event pointer leaves the arriving event in SDL's queue, for the next PumpEvents to
// handle.
void Window::WaitForEvents(int milliseconds) { SDL_WaitEventTimeout(nullptr, milliseconds); }

// Both sizes are read anew on each call, so a resize is picked up. Empty insets leave the input
// system's own untouched.
bool Window::PumpEvents(Engine& engine, InputSystem& input) {
  EventPump::Size size;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &size.windowWidth, &size.windowHeight);
  size.pixelWidth = drawableWidth();
  size.pixelHeight = drawableHeight();
  if (!insets_.empty()) input.SetSafeInsets(insets_);
  return pump_.Pump(engine, input, size);
}

}  // namespace platform
