// RenderBackend: what the Renderer needs of a graphics device. The GL back-end draws with OpenGL
// 3.3 core or OpenGL ES 3.0 into an offscreen target and shows it in the window; the null back-end draws nothing
// and keeps what it was given, for headless runs and tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/FrameData.h"

namespace platform {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* name() const = 0;
  // False for a back-end that only keeps what it is given (headless): the Renderer then leaves out
  // what is only there to be seen (decorative renderables, the sky).
  virtual bool drawsPixels() const { return true; }
  // Size of the target the next frame is drawn into, pixels.
  virtual void DrawableSize(int& width, int& height) const = 0;
  // Draws (and shows) one frame.
  virtual void Submit(const FrameData& frame) = 0;
  // The last frame's pixels, RGBA8, top row first. False (and one error line) when the back-end
  // has none to give.
  virtual bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
  // Draws `frame` into a picture of its own (not shown), RGBA8 top row first. False when the
  // back-end cannot draw pictures.
  virtual bool RenderOffscreen(const FrameData& frame, int width, int height, std::vector<uint8_t>& rgba) { return false; }
  // Frees the device's copies of meshes and pictures that no longer exist now rather than at the
  // next routine sweep (the system is short of memory).
  virtual void ReleaseUnused() {}
};

}  // namespace platform
