/*
 * Creates objects that draw the shared primitive meshes. Part forwards to PartUnder with the
 * model's root, while CreatePrimitive sets neither layer nor transform. Each renderer is given a
 * colour and makes its own material from it, so recolouring one part leaves the others alone.
 */
#include "platform/render/ModelBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

MeshRenderer& ModelBuilder::Part(const std::string& name, PrimitiveShape shape, const glm::vec3& position,
                                 const glm::vec3& size, const Color& color, const glm::vec3& eulerDegrees) {
  return PartUnder(root_, name, shape, position, size, color, eulerDegrees);
}

MeshRenderer& ModelBuilder::PartUnder(Transform& parent, const std::string& name, PrimitiveShape shape,
                                      const glm::vec3& position, const glm::vec3& size, const Color& color,
                                      const glm::vec3& eulerDegrees) {
  GameObject* part = GameObject::Create(name, &parent);
  // Read once, at creation, so the part starts on its parent's layer.
  part->SetLayer(parent.gameObject().layer());
  part->transform().SetLocalPosition(position);
  part->transform().SetLocalEulerAngles(eulerDegrees);
  // Relative to the parent: size 1 under a part scaled to 2 comes out 2 wide.
  part->transform().SetLocalScale(size);
  return part->AddComponent<MeshRenderer>(Mesh::Primitive(shape), color);
}

GameObject& ModelBuilder::CreatePrimitive(const std::string& name, PrimitiveShape shape, const Color& color,
                                          Transform* parent) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<MeshRenderer>(Mesh::Primitive(shape), color);
  return *o;
}

}  // namespace platform
