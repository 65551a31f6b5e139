// Renderer: the engine system that draws each frame. In LateUpdate it moves every camera rig to its
// live virtual camera; in Render it gathers what the main camera sees (every enabled Renderable on
// an active object whose layer is in the camera's culling mask, meshes outside the view left out),
// adds the overlays (the UI), and hands the frame to its back-end. Without a camera only the
// overlays are drawn, over black.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/FrameData.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"

namespace platform {

// Something drawn over the scene in screen pixels (the UI). It appends passes to the frame.
class RenderOverlay {
 public:
  virtual ~RenderOverlay() = default;
  virtual void AppendOverlay(FrameData& frame) = 0;
};

class Renderer : public EngineSystem {
 public:
  explicit Renderer(std::unique_ptr<RenderBackend> backend);

  void LateUpdate() override;
  void Render() override;

  RenderBackend& backend() const { return *backend_; }
  void AddOverlay(RenderOverlay* overlay);
  void RemoveOverlay(RenderOverlay* overlay);

  // Writes the last drawn frame as PNG; false with an error line when there is none (the null
  // back-end has no pixels).
  bool SaveScreenshot(const std::string& pngPath);
  // The pixels of the last frame (RGBA8, top row first): the frame is drawn again into a picture
  // of its own where the back-end can (a window's shown pixels are not read back), else the
  // back-end's own copy is asked for.
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba);

  // Draws `model` and what lies below it (an object template too: the root's own inactive flag is
  // ignored, its children's are not) into a square picture of `size` pixels with a transparent
  // background, seen from `viewDirection` (from the model towards the camera) and framed to fit.
  // For icons of models. nullptr with an error line when the back-end draws no pictures (null).
  std::shared_ptr<Texture> RenderToTexture(GameObject& model, int size,
                                           glm::vec3 viewDirection = glm::vec3(0.9f, 0.8f, 1.3f));

  bool frustumCulling = true;
  struct Stats {
    size_t items = 0, dynamicVertices = 0, culled = 0;
    int width = 0, height = 0;
    long long frames = 0;
  };
  const Stats& stats() const { return stats_; }
  // The screen size the last frame was drawn at (also what the UI lays out against).
  int width() const { return stats_.width; }
  int height() const { return stats_.height; }

 private:
  std::unique_ptr<RenderBackend> backend_;
  std::vector<RenderOverlay*> overlays_;
  FrameData frame_;
  RenderContext context_;
  Stats stats_;
};

}  // namespace platform
