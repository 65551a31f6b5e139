// NullRenderBackend: draws nothing. Keeps the last frame it was given (unless keepLastFrame is off)
// and counts, so headless tests can check what would have been drawn.
#pragma once

#include "platform/render/RenderBackend.h"

namespace platform {

class NullRenderBackend : public RenderBackend {
 public:
  NullRenderBackend(int width = 540, int height = 960) : width_(width), height_(height) {}
  const char* name() const override { return "null"; }
  bool drawsPixels() const override { return false; }
  void DrawableSize(int& width, int& height) const override;
  void Submit(const FrameData& frame) override;
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;

  // Follows the screen size that input reports when true (default); else fixed.
  bool followScreen = true;
  void SetSize(int width, int height) { width_ = width; height_ = height; followScreen = false; }
  bool keepLastFrame = true;                   // copy each submitted frame (default true)
  const FrameData& lastFrame() const { return last_; }
  long long framesSubmitted() const { return frames_; }
  size_t lastItemCount() const { return lastItems_; }

 private:
  int width_, height_;
  FrameData last_;
  long long frames_ = 0;
  size_t lastItems_ = 0;
};

}  // namespace platform
