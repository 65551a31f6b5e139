// Mesh: triangles in an object's local space (metres), shared between renderers through shared_ptr.
// The procedural shapes are unit-sized and centred on the origin unless told otherwise, so a
// transform's scale gives their size in metres. Texture coordinates run 0..1 over each face.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace platform {

enum class PrimitiveShape { Box, Cylinder, Cone, Sphere, Plane, Quad };

struct Vertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec2 uv{0};
  glm::vec4 color{1};   // multiplies the material colour (procedural shapes: white)
};

class Mesh {
 public:
  Mesh();
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;   // triangles, three per face

  // Unique for the life of the process; back-ends cache their buffers under it.
  uint64_t id() const { return id_; }
  // Bump after editing vertices or indices so back-ends upload again.
  void MarkChanged() { ++version_; RecalculateBounds(); }
  uint64_t version() const { return version_; }
  // Radius of the sphere around the local origin that holds every vertex (metres).
  float boundsRadius() const { return boundsRadius_; }
  void RecalculateBounds();

  // Appends `other` moved by `transform` (used to merge composite models into one mesh).
  void Append(const Mesh& other, const glm::mat4& transform, const glm::vec4& color = glm::vec4(1));

  // 1 x 1 x 1 box.
  static std::shared_ptr<Mesh> Box();
  // Cylinder of diameter 1 and height 1 along y, `segments` around.
  static std::shared_ptr<Mesh> Cylinder(int segments = 24);
  // Cone of base diameter 1 and height 1 along y (tip at +0.5).
  static std::shared_ptr<Mesh> Cone(int segments = 24);
  // Sphere of diameter 1.
  static std::shared_ptr<Mesh> Sphere(int segments = 24, int rings = 12);
  // Horizontal plane 1 x 1 in x and z, facing +y.
  static std::shared_ptr<Mesh> Plane();
  // Upright quad 1 x 1 in x and y, facing -z (towards a camera looking along +z).
  static std::shared_ptr<Mesh> Quad();
  // One shared mesh per shape (do not edit it: every renderer of that shape draws it).
  static std::shared_ptr<Mesh> Primitive(PrimitiveShape shape);

 private:
  uint64_t id_;
  uint64_t version_ = 1;
  float boundsRadius_ = 0;
};

}  // namespace platform
