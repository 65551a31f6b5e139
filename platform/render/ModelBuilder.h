// ModelBuilder: composite models made of the procedural shapes (planes, drones, guards, tables).
// Each part is a child object with its own MeshRenderer, so parts can be coloured, hidden or
// animated one by one.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Mesh.h"

namespace platform {

class GameObject;
class Transform;
class MeshRenderer;

class ModelBuilder {
 public:
  explicit ModelBuilder(Transform& root) : root_(root) {}

  // Adds a part: shape of `size` metres at `position` (local to the root), rotated by Euler degrees.
  MeshRenderer& Part(const std::string& name, PrimitiveShape shape, const glm::vec3& position, const glm::vec3& size,
                     const Color& color, const glm::vec3& eulerDegrees = glm::vec3(0));
  // The same under another part (or any transform of the model).
  MeshRenderer& PartUnder(Transform& parent, const std::string& name, PrimitiveShape shape, const glm::vec3& position,
                          const glm::vec3& size, const Color& color, const glm::vec3& eulerDegrees = glm::vec3(0));

  // A new object at the scene root (or under `parent`) holding one shape.
  static GameObject& CreatePrimitive(const std::string& name, PrimitiveShape shape, const Color& color,
                                     Transform* parent = nullptr);

 private:
  Transform& root_;
};

}  // namespace platform
