// ScreenCutouts: draws, over everything, what a phone's glass hides at the edges the safe area
// leaves out: a black notch at the top centre, rounded black corners, and the light gesture bar at
// the bottom. Only for a desktop pretending a phone (`--safe-area`): a real phone has these in its
// hardware. The shapes follow Screen::safeArea every frame, so a resized window keeps them.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

namespace platform {

class ScreenCutouts : public EngineSystem, public RenderOverlay {
 public:
  void AppendOverlay(FrameData& frame) override;
};

}  // namespace platform
