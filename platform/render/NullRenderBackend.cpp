/*
 * Stands in for a drawing back-end by recording what Submit receives; reading pixels fails and
 * leaves the outputs untouched.
 */
#include "platform/render/NullRenderBackend.h"

#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace platform {

void NullRenderBackend::DrawableSize(int& width, int& height) const {
  // Without a current engine there is no screen to ask, so the fixed size applies.
  if (followScreen && Engine::HasCurrent()) {
    width = Screen::width();
    height = Screen::height();
    return;
  }
  width = width_;
  height = height_;
}

void NullRenderBackend::Submit(const FrameData& frame) {
  ++frames_;
  lastItems_ = frame.itemCount();
  if (keepLastFrame) last_ = frame;
}

bool NullRenderBackend::ReadPixels(int&, int&, std::vector<uint8_t>&) {
  Log::Error("[Renderer] the null renderer has no pixels to read (a screenshot needs a window's GL renderer)");
  return false;
}

}  // namespace platform
