// Chooses the back-ends: GL and the SDL audio device with a window (falling back to the null ones,
// with an error line, when GL or the device do not start), the null ones without.
#include "platform/presentation/Presentation.h"

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundSynth.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/presentation/ContentWarmup.h"
#include "platform/presentation/ScreenCutouts.h"
#include "platform/render/Font.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/PictureRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"

namespace platform {

Presentation InstallPresentation(Engine& engine, Window* window, const PresentationOptions& options) {
  Presentation p;
  p.renderer = engine.GetSystem<Renderer>();
  p.ui = engine.GetSystem<UISystem>();
  p.audio = engine.GetSystem<AudioSystem>();
  Font::SetDefaultPath(options.fontPath);

  if (!p.renderer) {
    std::unique_ptr<RenderBackend> backend;
    if (window) {
      bool present = options.presentEachFrame;
      auto gl = std::make_unique<GlRenderBackend>(
          [window](int& w, int& h) {
            w = window->drawableWidth();
            h = window->drawableHeight();
          },
          [window, present] {
            if (present) window->Swap();
          },
          // The context handle, not the window: this may be asked after the window is gone.
          [context = window->glContext()] { return SDL_GL_GetCurrentContext() == context; });
      if (gl->ok()) {
        // ES drivers name themselves ("OpenGL ES 3.2 Mesa ..."); desktop ones give the number only.
        Log::Info(std::string("[Renderer] ") + (gl->es() ? "" : "OpenGL ") + gl->versionName() + ": " + gl->rendererName());
        backend = std::move(gl);
      } else {
        Log::Error("[Renderer] falling back to the null renderer: nothing will be drawn");
      }
    }
    if (!backend) backend = std::make_unique<NullRenderBackend>();
    p.renderer = &engine.AddSystem<Renderer>(std::move(backend));
  }
  if (!p.ui) {
    p.ui = &engine.AddSystem<UISystem>();
    p.ui->matchWidthOrHeight = options.matchWidthOrHeight;
    p.renderer->AddOverlay(p.ui);
  }
  if (options.drawScreenCutouts && !engine.GetSystem<ScreenCutouts>())
    p.renderer->AddOverlay(&engine.AddSystem<ScreenCutouts>());
  if (!p.audio) {
    p.audio = &engine.AddSystem<AudioSystem>(window != nullptr && options.audioDevice);
  }
  // Sounds and pictures are made on first use; only the font is loaded here. What draws paints
  // every picture and builds every template in its first frames, so a long session stays flat.
  if (p.renderer->backend().drawsPixels() && !engine.GetSystem<ContentWarmup>()) engine.AddSystem<ContentWarmup>();
  if (!Font::Default()) Log::Error("[Presentation] texts will not show: the font " + options.fontPath + " did not load");
  return p;
}

bool SaveScreenshot(Engine& engine, const std::string& pngPath) {
  Renderer* r = engine.GetSystem<Renderer>();
  if (!r) {
    Log::Error("[Screenshot] no renderer installed; cannot save " + pngPath);
    return false;
  }
  return r->SaveScreenshot(pngPath);
}

}  // namespace platform
