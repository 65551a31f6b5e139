#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, Color color) : mesh(std::move(m)) {
  material_ = std::make_shared<Material>(color);
}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Renderable(other), mesh(other.mesh), sharedMaterials(other.sharedMaterials) {
  if (sharedMaterials) {
    // Shared on purpose: the copy changes what the original draws, not a third renderer's.
    other.OwnMaterial();
    material_ = other.material_;
    sharing_ = other.sharing_ = true;
    return;
  }
  material_ = other.material_;
  if (other.sharing_) {
    // The original's material is shared on purpose, so it must keep changing it in place:
    // the copy takes its own now.
    if (material_) material_ = material_->Clone();
    return;
  }
  // Both hold the same material until one of them changes its own.
  lent_ = other.lent_ = true;
}

void MeshRenderer::OwnMaterial() const {
  if (!lent_) return;
  if (material_) material_ = material_->Clone();
  lent_ = false;
}

Material& MeshRenderer::material() {
  OwnMaterial();
  if (!material_) material_ = std::make_shared<Material>();
  return *material_;
}

const Material* MeshRenderer::sharedMaterial() const {
  return material_.get();
}

bool MeshRenderer::BoundingSphere(glm::vec3& centre, float& radius) const {
  if (!mesh) return false;
  glm::vec3 s = glm::abs(transform().lossyScale());
  centre = transform().position();
  radius = mesh->boundsRadius() * std::max({s.x, s.y, s.z});
  return true;
}

void MeshRenderer::Collect(RenderContext& context) {
  if (!mesh || mesh->indices.empty()) return;
  static const Material white;
  const Material* shared = sharedMaterial();
  const Material& m = shared ? *shared : white;
  DrawItem item;
  item.mesh = mesh;
  item.model = transform().localToWorldMatrix();
  item.color = m.color;
  item.texture = m.mainTexture;
  item.tiling = m.mainTextureScale;
  item.offset = m.mainTextureOffset;
  item.fillAmount = m.GetFloat("_FillAmount", 1);
  item.lit = m.lit;
  item.kind = DrawKind::Mesh;
  item.objectId = gameObject().GetInstanceID();
  if (m.blended()) {
    item.blend = true;
    item.depthWrite = false;
    context.AddBlended(item, sortingOrder * 1000 + m.renderQueue, transform().position());
  } else {
    context.AddOpaque(item);
  }
}

}  // namespace platform
