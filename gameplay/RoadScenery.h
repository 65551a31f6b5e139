// RoadScenery: the world around the road: ground on both sides, lane marks and kerbs, props that
// pass by (trees and rocks, farms and pines, city blocks, glowing towers: one set per era of the
// plane), clouds, and the scene's sky and fog colours to match. It draws the stretch of road the
// camera can see, in fixed-length chunks that repeat down the road, so a frame costs the same on
// a road of any length (at most 3 draw items per visible chunk and one for the ground; a chunk's
// mesh wholly outside the view is not drawn).
//
// Decorative: it builds its meshes on the first frame that is really drawn and leaves the scene
// untouched until then, so headless runs (no renderer, or one that draws no pixels) pay nothing.
// Its props come from their own random stream, never the game's.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"

namespace platform {
class Environment;
}

namespace Brinehold::Skyvolt {

class MachineCollector;

class RoadScenery : public platform::Renderable {
 public:
  static constexpr int kEras = 4;           // Primitive, Middle, Modern, Future
  static constexpr int kVariants = 3;       // chunk layouts per era (mirrored too: six looks)

  struct EraLook {
    platform::Color skyTop, skyHorizon, ground, road;
  };
  // The colours of each era's world.
  static const EraLook& Look(int era);

  platform::Handle<MachineCollector> planes;          // whose model's era the world shows (empty: era 0)
  platform::Handle<platform::Environment> environment;  // sky and fog coloured per era (may be empty)
  platform::Handle<platform::GameObject> road;       // the road's surface, coloured per era (may be empty)
  int modelsPerEra = 4;                    // plane models per era (the era is model level / this)
  float roadHalfWidth = 5;                 // metres from the middle of the road to its edge
  float chunkLength = 24;                  // metres of road per chunk
  float behind = 24;                       // metres drawn behind the camera
  float ahead = 140;                       // metres drawn ahead of the camera (beyond the fog's end)

  RoadScenery() { decorative = true; }

  // The era shown now (0..3): that of the plane group's main model.
  int CurrentEra() const;
  // Which layout (0..kVariants-1) and whether mirrored, for the chunk at `index` along the road.
  static int VariantOf(int index, bool& mirrored);

  void Collect(platform::RenderContext& context) override;

  // The box around a chunk mesh's vertices, in the chunk's own space (metres).
  struct Bounds {
    glm::vec3 lo{0}, hi{0};
  };

 private:
  struct ChunkMeshes {
    std::shared_ptr<platform::Mesh> lit, glow, clouds;   // glow: unlit; clouds: unlit and unfogged
    Bounds litBounds, glowBounds, cloudBounds;            // chunks the camera cannot see are left out
  };
  void BuildEra(int era);
  void ApplyLook(int era);

  std::array<std::array<ChunkMeshes, kVariants>, kEras> chunks_{};
  std::array<bool, kEras> built_{};
  int shownEra_ = -1;
};

}  // namespace Brinehold::Skyvolt
