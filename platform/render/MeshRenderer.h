// MeshRenderer: draws a mesh with its material at its object's transform. A copied object
// (Instantiate) gets a copy of the material, so changing one copy's colour or texture offset
// leaves the others as they were; `sharedMaterials` are not copied.
// The copy is made when it is first needed: a copied renderer and its original draw from one
// material until either of them asks for its material to change it (material()); then that one
// takes a fresh copy of the values it had. Reading through sharedMaterial() never copies.
#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"

namespace platform {

class MeshRenderer : public Renderable {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, Color color);
  MeshRenderer(const MeshRenderer& other);
  MeshRenderer& operator=(const MeshRenderer&) = delete;

  std::shared_ptr<Mesh> mesh;
  bool sharedMaterials = false;                        // copies share the material (default false)

  // The material, this renderer's own to change (created, white, when there is none).
  Material& material();
  // The material as drawn, for reading only (nullptr when there is none); it may be the one a
  // copy still shares with its original.
  const Material* sharedMaterial() const;
  void Collect(RenderContext& context) override;
  bool BoundingSphere(glm::vec3& centre, float& radius) const override;

 private:
  // Gives this renderer a copy of the material it still shares with a copy or an original.
  void OwnMaterial() const;

  mutable std::shared_ptr<Material> material_;
  // The material may be held by a copy or an original that must not see this one's changes.
  mutable bool lent_ = false;
  // The material is shared on purpose with copies made with `sharedMaterials` (or their original).
  mutable bool sharing_ = false;
};

}  // namespace platform
