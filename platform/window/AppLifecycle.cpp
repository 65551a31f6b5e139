#include "platform/window/AppLifecycle.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {
void SuspendSound(Engine& engine, bool suspended) {
  if (AudioSystem* audio = engine.GetSystem<AudioSystem>()) audio->SetSuspended(suspended);
}
}  // namespace

void AppLifecycle::Handle(Signal signal, Engine& engine, InputSystem& input) {
  switch (signal) {
    case Signal::WillEnterBackground:
    case Signal::DidEnterBackground:
      // The "did" is normally a repeat; on its own (a system that skipped the "will") it leaves.
      Leave(engine, input, true);
      break;
    case Signal::WillEnterForeground:
      // Nothing is drawn or heard until the app is on screen again.
      break;
    case Signal::DidEnterForeground: Return(engine, true); break;
    case Signal::FocusLost: Leave(engine, input, false); break;
    case Signal::FocusGained:
      // A window can be focused while the app still counts as away (focus comes back before the
      // foreground on some systems): the return waits for the foreground.
      if (!background_) Return(engine, false);
      break;
    case Signal::LowMemory:
      ++lowMemoryCount_;
      Log::Warning("[App] the system is short of memory: freeing what is no longer drawn");
      if (Renderer* renderer = engine.GetSystem<Renderer>()) renderer->backend().ReleaseUnused();
      break;
  }
}

void AppLifecycle::Leave(Engine& engine, InputSystem& input, bool background) {
  if (focused_) {
    focused_ = false;
    // A finger on the glass when the game is covered never reports its end to us.
    input.CancelAll();
    engine.SendApplicationFocus(false);
  }
  if (background && !background_) {
    background_ = true;
    engine.SendApplicationPause(true);
    SuspendSound(engine, true);
  }
}

void AppLifecycle::Return(Engine& engine, bool fromBackground) {
  if (fromBackground && background_) {
    background_ = false;
    SuspendSound(engine, false);
    engine.SendApplicationPause(false);
  }
  if (!focused_ && !background_) {
    focused_ = true;
    engine.SendApplicationFocus(true);
  }
}

}  // namespace platform
