// SDL2 window and GL 3.3 core context. Depends on SDL2 only (GL functions are loaded by the
// renderer through libepoxy once this context is current).
#include "platform/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace platform {

std::unique_ptr<Window> Window::Open(const Options& options) {
  // Touches come as fingers and the mouse as the mouse: neither is doubled as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(fmt::format("Window: SDL video could not start: {}", SDL_GetError()));
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(fmt::format("Window: could not open a {} x {} window: {}", options.width, options.height, SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error(fmt::format("Window: no OpenGL 3.3 core context: {}", SDL_GetError()));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  std::unique_ptr<Window> w(new Window());
  w->window_ = window;
  w->context_ = context;
  const char* driver = SDL_GetCurrentVideoDriver();
  w->offscreen_ = driver && std::strcmp(driver, "offscreen") == 0;
  return w;
}

Window::~Window() {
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

void Window::Swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

bool Window::PumpEvents(Engine& engine, InputSystem& input) {
  SDL_Window* window = static_cast<SDL_Window*>(window_);
  int winW = 0, winH = 0;
  SDL_GetWindowSize(window, &winW, &winH);
  const int pixW = drawableWidth(), pixH = drawableHeight();
  input.SetScreenSize(pixW, pixH);
  // Window coordinates (top-left origin, points) to screen pixels (bottom-left origin).
  auto toScreen = [&](float x, float y) {
    float sx = winW > 0 ? static_cast<float>(pixW) / winW : 1.0f;
    float sy = winH > 0 ? static_cast<float>(pixH) / winH : 1.0f;
    return glm::vec2(x * sx, pixH - y * sy);
  };
  bool keepRunning = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: keepRunning = false; break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input.PointerDown(0, toScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
          input.PointerMove(0, toScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input.PointerUp(0, toScreen(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Fingers are 1 and up, so they never collide with the mouse's touch 0.
        int id = 1 + static_cast<int>(static_cast<uint64_t>(e.tfinger.fingerId) % 1000);
        glm::vec2 p(e.tfinger.x * pixW, (1.0f - e.tfinger.y) * pixH);
        if (e.type == SDL_FINGERDOWN) input.PointerDown(id, p);
        else if (e.type == SDL_FINGERMOTION) input.PointerMove(id, p);
        else input.PointerUp(id, p);
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.BackKey();
        break;
      case SDL_APP_WILLENTERBACKGROUND: engine.SendApplicationPause(true); break;
      case SDL_APP_DIDENTERFOREGROUND: engine.SendApplicationPause(false); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SendApplicationFocus(true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SendApplicationFocus(false);
        else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SendApplicationPause(true);
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine.SendApplicationPause(false);
        break;
      default: break;
    }
  }
  return keepRunning;
}

}  // namespace platform
