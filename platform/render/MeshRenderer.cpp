#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, Color color) : mesh(std::move(m)) {
  materials.push_back(std::make_shared<Material>(color));
}

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Renderable(other), mesh(other.mesh), materials(other.materials), sharedMaterials(other.sharedMaterials) {
  if (!sharedMaterials)
    for (auto& m : materials)
      if (m) m = m->Clone();
}

Material& MeshRenderer::material() {
  if (materials.empty() || !materials[0]) {
    if (materials.empty()) materials.emplace_back();
    materials[0] = std::make_shared<Material>();
  }
  return *materials[0];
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
  const Material& m = material();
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
