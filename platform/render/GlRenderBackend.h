// GlRenderBackend: OpenGL 3.3 core or OpenGL ES 3.0, whichever the current context is (the
// window's, or an offscreen one); the same shaders and calls serve both. Each frame is drawn
// straight into the window's framebuffer and shown with `present` (into a target of our own and
// copied over, when the window's framebuffer has no depth buffer); the frame is handed to the
// driver without waiting for it to be drawn. A window's pixels cannot be read back reliably once
// shown (hidden or covered windows), so a picture of a frame is drawn again off screen
// (RenderOffscreen; the Renderer does this for screenshots). Meshes and textures are uploaded on
// first use and again when their version changes; buffers of meshes that no longer exist are freed.
#pragma once

#include <functional>
#include <memory>

#include "platform/render/RenderBackend.h"

namespace platform {

class GlRenderBackend : public RenderBackend {
 public:
  using SizeFn = std::function<void(int& width, int& height)>;
  using PresentFn = std::function<void()>;
  using ContextFn = std::function<bool()>;
  // Sets up shaders and buffers with the current context. Check ok(): false (with an error line
  // saying why) when there is no usable GL 3.3 core or GLES 3.0 context. `contextCurrent` says whether that context
  // is still the current one; once it is not (the window went first), frames are skipped and the
  // GL objects are left to the context's own teardown.
  GlRenderBackend(SizeFn drawableSize, PresentFn present, ContextFn contextCurrent = {});
  ~GlRenderBackend() override;

  bool ok() const;
  const char* name() const override { return "gl"; }
  void DrawableSize(int& width, int& height) const override;
  void Submit(const FrameData& frame) override;
  // The last frame's pixels when it went into our own target; false (with an error line) when
  // frames go straight to the window.
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;
  bool RenderOffscreen(const FrameData& frame, int width, int height, std::vector<uint8_t>& rgba) override;
  void ReleaseUnused() override;
  // The driver's renderer string ("llvmpipe ..."), empty before a successful start.
  const std::string& rendererName() const;
  // The driver's version string ("OpenGL ES 3.2 Mesa ..."), empty before a successful start.
  const std::string& versionName() const;
  // True on an OpenGL ES context.
  bool es() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
