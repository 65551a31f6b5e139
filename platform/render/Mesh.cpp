/*
 * Builds the procedural shapes as indexed triangles and keeps each mesh's id and bounds. Flat
 * faces go through AddQuad, round shapes through Revolve or the sphere's own grid. Each builder
 * ends with MarkChanged, because a new mesh has a bounds radius of 0 until its vertices are
 * measured. Code that edits vertices or indices directly must make the same call; Append makes it
 * itself.
 */
#include "platform/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace platform {

namespace {
std::atomic<uint64_t> nextMeshId{1};

// Adds four new vertices and the triangles a-b-c and a-c-d. Nothing is shared with neighbouring
// quads, so each face keeps its own flat normal and texture corners.
void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
  // a b c d counter-clockwise seen from the side the normal points to.
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({a, n, {0, 0}});
  m.vertices.push_back({b, n, {1, 0}});
  m.vertices.push_back({c, n, {1, 1}});
  m.vertices.push_back({d, n, {0, 1}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}

// Compares squared lengths and takes one root at the end. The sphere is centred on the local
// origin: the unit box gives sqrt(0.75), about 0.87, and no vertices give 0.
void Mesh::RecalculateBounds() {
  float r2 = 0;
  for (const auto& v : vertices) r2 = std::max(r2, glm::dot(v.position, v.position));
  boundsRadius_ = std::sqrt(r2);
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, const glm::vec4& color) {
  uint32_t base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale; it
  // needs a transform whose 3 x 3 part can be inverted.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1));
    v.normal = glm::normalize(normalMatrix * v.normal);
    v.color *= color;
    vertices.push_back(v);
  }
  // The other mesh's indices count from its own first vertex: with 24 vertices already here, its
  // index 0 becomes 24.
  for (uint32_t i : other.indices) indices.push_back(base + i);
  MarkChanged();
}

std::shared_ptr<Mesh> Mesh::Box() {
  auto m = std::make_shared<Mesh>();
  const float h = 0.5f;
  AddQuad(*m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});        // +z
  AddQuad(*m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});   // -z
  AddQuad(*m, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});        // +x
  AddQuad(*m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});   // -x
  AddQuad(*m, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});        // +y
  AddQuad(*m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});   // -y
  m->MarkChanged();
  return m;
}

// Shared by Cylinder and Cone. Each segment adds its own side quad and cap triangles, 10 vertices
// for a cylinder and 7 for a cone; fewer than 3 segments are raised to 3.
static std::shared_ptr<Mesh> Revolve(int segments, bool cone) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  const float r = 0.5f, h = 0.5f;
  // A cone's side moves 0.5 inwards over a height of 1, so its normal rises 0.5 for each unit
  // outwards.
  const float slope = cone ? r / (2 * h) : 0;
  for (int i = 0; i < segments; ++i) {
    float a0 = glm::two_pi<float>() * i / segments, a1 = glm::two_pi<float>() * (i + 1) / segments;
    glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    glm::vec3 n0 = glm::normalize(d0 + glm::vec3(0, slope, 0)), n1 = glm::normalize(d1 + glm::vec3(0, slope, 0));
    uint32_t base = static_cast<uint32_t>(m->vertices.size());
    float u0 = float(i) / segments, u1 = float(i + 1) / segments;
    glm::vec3 top0 = cone ? glm::vec3(0, h, 0) : d0 * r + glm::vec3(0, h, 0);
    glm::vec3 top1 = cone ? glm::vec3(0, h, 0) : d1 * r + glm::vec3(0, h, 0);
    m->vertices.push_back({d0 * r - glm::vec3(0, h, 0), n0, {u0, 0}});
    m->vertices.push_back({d1 * r - glm::vec3(0, h, 0), n1, {u1, 0}});
    m->vertices.push_back({top1, n1, {u1, 1}});
    m->vertices.push_back({top0, n0, {u0, 1}});
    // On a cone both top corners are the tip, so the second triangle has no area.
    m->indices.insert(m->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    // Caps.
    uint32_t c = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back({{0, -h, 0}, {0, -1, 0}, {0.5f, 0.5f}});
    m->vertices.push_back({d0 * r - glm::vec3(0, h, 0), {0, -1, 0}, {0.5f + d0.x * 0.5f, 0.5f + d0.z * 0.5f}});
    m->vertices.push_back({d1 * r - glm::vec3(0, h, 0), {0, -1, 0}, {0.5f + d1.x * 0.5f, 0.5f + d1.z * 0.5f}});
    m->indices.insert(m->indices.end(), {c, c + 1, c + 2});
    if (!cone) {
      uint32_t t = static_cast<uint32_t>(m->vertices.size());
      m->vertices.push_back({{0, h, 0}, {0, 1, 0}, {0.5f, 0.5f}});
      m->vertices.push_back({top0, {0, 1, 0}, {0.5f + d0.x * 0.5f, 0.5f + d0.z * 0.5f}});
      m->vertices.push_back({top1, {0, 1, 0}, {0.5f + d1.x * 0.5f, 0.5f + d1.z * 0.5f}});
      // Opposite order to the bottom cap, so this one faces up.
      m->indices.insert(m->indices.end(), {t, t + 2, t + 1});
    }
  }
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) { return Revolve(segments, false); }
std::shared_ptr<Mesh> Mesh::Cone(int segments) { return Revolve(segments, true); }

std::shared_ptr<Mesh> Mesh::Sphere(int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  for (int y = 0; y <= rings; ++y) {
    float v = float(y) / rings, phi = glm::pi<float>() * v;
    // The extra column repeats the first one's positions with u = 1, so the texture closes at the
    // seam. 24 segments and 12 rings give 25 x 13 = 325 vertices.
    for (int x = 0; x <= segments; ++x) {
      float u = float(x) / segments, theta = glm::two_pi<float>() * u;
      glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
      m->vertices.push_back({n * 0.5f, n, {u, v}});
    }
  }
  for (int y = 0; y < rings; ++y)
    for (int x = 0; x < segments; ++x) {
      uint32_t a = y * (segments + 1) + x, b = a + segments + 1;
      m->indices.insert(m->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> Mesh::Plane() {
  auto m = std::make_shared<Mesh>();
  AddQuad(*m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
  // Texture v runs along +z (the road's direction).
  m->vertices[0].uv = {0, 0};
  m->vertices[1].uv = {0, 1};
  m->vertices[2].uv = {1, 1};
  m->vertices[3].uv = {1, 0};
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
  auto m = std::make_shared<Mesh>();
  AddQuad(*m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveShape shape) {
  // Built on the first call and kept until exit. The order must match PrimitiveShape, whose value
  // is the index.
  static const std::shared_ptr<Mesh> shapes[] = {Box(), Cylinder(), Cone(), Sphere(), Plane(), Quad()};
  return shapes[static_cast<int>(shape)];
}

}  // namespace platform
