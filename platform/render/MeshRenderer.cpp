#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, Color color) : mesh(std::move(m)) {
  materials_.push_back(std::make_shared<Material>(color));
}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Renderable(other), mesh(other.mesh), sharedMaterials(other.sharedMaterials) {
  if (sharedMaterials) {
    // Shared on purpose: the copy changes what the original draws, not a third renderer's.
    other.OwnMaterials();
    materials_ = other.materials_;
    sharing_ = other.sharing_ = true;
    return;
  }
  materials_ = other.materials_;
  if (other.sharing_) {
    // The original's materials are shared on purpose, so it must keep changing them in place:
    // the copy takes its own now.
    for (auto& m : materials_)
      if (m) m = m->Clone();
    return;
  }
  // Both hold the same materials until one of them changes its own.
  lent_ = other.lent_ = true;
}

void MeshRenderer::OwnMaterials() const {
  if (!lent_) return;
  for (auto& m : materials_)
    if (m) m = m->Clone();
  lent_ = false;
}

Material& MeshRenderer::material() {
  OwnMaterials();
  if (materials_.empty() || !materials_[0]) {
    if (materials_.empty()) materials_.emplace_back();
    materials_[0] = std::make_shared<Material>();
  }
  return *materials_[0];
}

const Material* MeshRenderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_[0].get();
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
