// MeshRenderer: draws a mesh with its first material at its object's transform. A copied object
// (Instantiate) gets copies of the materials, so changing one copy's colour or texture offset
// leaves the others as they were; `sharedMaterials` are not copied.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"

namespace platform {

class MeshRenderer : public Renderable {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, Color color);
  MeshRenderer(const MeshRenderer& other);

  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;   // the first one draws; others are kept
  bool sharedMaterials = false;                        // copies share the materials (default false)

  // The first material (created, white, when there is none).
  Material& material();
  void Collect(RenderContext& context) override;
  bool BoundingSphere(glm::vec3& centre, float& radius) const override;
};

}  // namespace platform
