// Conveyor: the belt beside the road that carries delivered batteries to their bin. The scene has
// at most one; batteries read its x and its speed. Its material scrolls so the belt seems to run.
#pragma once

#include "core/SingletonBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/render/MeshRenderer.h"

namespace Brinehold::Skyvolt {

class Conveyor : public Zelk::SingletonBehaviour<Conveyor> {
 public:
  static constexpr float DefaultSpeed = 10;  // metres per second

  bool moveForward = true;  // the belt's surface runs along +z (false: towards the plane)
  float speed = DefaultSpeed;  // metres per second of the belt
  platform::Handle<platform::MeshRenderer> mainRenderer;  // the belt; its texture offset scrolls
  platform::Handle<platform::GameObject> endPoint;        // not read by the run
  bool Running = false;                                   // not read

  // Scrolls the belt's texture by half its tiling every (half tiling / speed) seconds, forever.
  void Start() override;
  // World x of the belt (0 when the scene has no conveyor).
  static float BeltX();
  // Speed of the belt (the default when the scene has none).
  static float BeltSpeed();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
