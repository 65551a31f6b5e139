// Each era's chunk layouts are merged into a few meshes the first time that era is drawn (a few
// milliseconds, once), then every frame only places the chunks around the camera: the work of a
// frame is bounded by (behind + ahead) / chunkLength chunks, whatever the road's length.
// Props keep clear of the road by 1.5 m so nothing the plane meets is hidden; lane marks and
// kerbs lie a hair above the road's surface.
#include "gameplay/RoadScenery.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <random>

#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Environment.h"
#include "platform/render/MeshRenderer.h"

namespace Brinehold::Skyvolt {

namespace {

using platform::Color;
using platform::Mesh;
using glm::vec3;

// Coarse shapes: scenery is seen small and through fog, and the software rasteriser pays per
// triangle.
const Mesh& BoxShape() {
  // Built on the first call and shared from then on; Place stretches it to each prop's size.
  static const std::shared_ptr<Mesh> m = Mesh::Box();
  return *m;
}
const Mesh& CylinderShape() {
  static const std::shared_ptr<Mesh> m = Mesh::Cylinder(8);
  return *m;
}
const Mesh& ConeShape() {
  static const std::shared_ptr<Mesh> m = Mesh::Cone(8);
  return *m;
}
// A cone with only four sides is a pyramid. Its users add 45 degrees of yaw.
const Mesh& PyramidShape() {
  static const std::shared_ptr<Mesh> m = Mesh::Cone(4);
  return *m;
}
const Mesh& BallShape() {
  static const std::shared_ptr<Mesh> m = Mesh::Sphere(8, 6);
  return *m;
}

// Scales first, then turns, then moves, so `size` runs along the shape's own axes and `at` is not
// affected by the yaw.
glm::mat4 Place(vec3 at, vec3 size, float yawDegrees = 0) {
  glm::mat4 m = glm::translate(glm::mat4(1), at);
  if (yawDegrees != 0) m = glm::rotate(m, glm::radians(yawDegrees), vec3(0, 1, 0));
  return glm::scale(m, size);
}

RoadScenery::Bounds BoundsOf(const Mesh& mesh) {
  // An empty mesh has no first vertex to start from. Its default box is never tested, because
  // Collect skips meshes without indices.
  if (mesh.vertices.empty()) return {};
  vec3 lo = mesh.vertices[0].position, hi = lo;
  for (const auto& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  return {lo, hi};
}

// Values of k above 1 brighten: 1.15 takes a green of 0.36 to 0.414. Nothing is clamped, and alpha
// is kept.
Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Gathers one chunk's props into three meshes, split by how Collect draws them: lit, glowing and
// clouds. Positions are local to the chunk, with x = 0 on the road's middle line and z starting at
// 0.
class ChunkBuilder {
 public:
  // The seed depends only on era and variant, so a chunk comes out the same in every run of the
  // program. Era 1, variant 2 gives 7919 + 209458 + 17 = 217394. Each random draw moves the
  // sequence on, so adding or removing one in a builder changes the props placed after it.
  ChunkBuilder(int era, int variant, float length, float roadHalf)
      : random_(static_cast<unsigned>(era * 7919 + variant * 104729 + 17)), length_(length), roadHalf_(roadHalf) {
    lit = std::make_shared<Mesh>();
    glow = std::make_shared<Mesh>();
    clouds = std::make_shared<Mesh>();
  }
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  float Side() { return Pick(2) == 0 ? -1.0f : 1.0f; }
  // A point beside the road: `clear` metres of margin from its edge, out to `reach` metres.
  vec3 Beside(float clear, float reach) {
    // Squaring t crowds props towards the road. With a clear of 2 and a reach of 38, t = 0.5 lands
    // 2 + 9.5 = 11.5 m from the edge, not 21. The distance is to the prop's centre, so `clear`
    // must also allow for half its width.
    const float t = Uniform(0, 1);
    return vec3(Side() * (roadHalf_ + clear + t * t * reach), 0, Uniform(0, length_));
  }
  float Length() const { return length_; }
  float RoadHalf() const { return roadHalf_; }

  void Lit(const Mesh& shape, const glm::mat4& m, const Color& c) { lit->Append(shape, m, c.vec4()); }
  void Glow(const Mesh& shape, const glm::mat4& m, const Color& c) { glow->Append(shape, m, c.vec4()); }
  void Cloud(vec3 at, float size) {
    const Color white(0.97f, 0.98f, 1.0f, 1);
    // Four overlapping puffs in a row along x: at size 6 their centres lie at -4.95, -1.65, 1.65
    // and 4.95 m. Every other one is slightly darker, which gives the cloud some shape although it
    // is drawn unlit.
    for (int i = 0; i < 4; ++i) {
      vec3 puff = at + vec3((i - 1.5f) * size * 0.55f, Uniform(-0.2f, 0.3f) * size, Uniform(-0.3f, 0.3f) * size);
      float s = size * Uniform(0.7f, 1.1f);
      clouds->Append(BallShape(), Place(puff, vec3(s, s * 0.55f, s * 0.8f)), i % 2 ? white.vec4() : Shade(white, 0.93f).vec4());
    }
  }

  // Lane marks between the three lanes and a kerb of two colours along both edges.
  void RoadMarks(const Color& mark, const Color& kerbA, const Color& kerbB, bool glowingKerb) {
    // Marks at a third of the half width on either side split the road into three equal lanes.
    // Each is 2.5 m long and starts 6 m after the last, at z = 1, 7, 13, so the rhythm carries
    // over a chunk's end only when chunkLength is a multiple of 6.
    for (float x : {-roadHalf_ / 3, roadHalf_ / 3})
      for (float z = 1; z < length_; z += 6) Lit(BoxShape(), Place(vec3(x, 0.01f, z + 1.25f), vec3(0.14f, 0.02f, 2.5f)), mark);
    for (float side : {-1.0f, 1.0f}) {
      int k = 0;
      // Blocks of 2 m alternate colours and k starts at 0 again in each chunk, so the pattern runs
      // on across a join when chunkLength is a multiple of 4.
      for (float z = 0; z < length_; z += 2, ++k) {
        // The block is 0.3 m wide and centred 0.15 m out, so its inner side meets the road's edge
        // without covering it.
        glm::mat4 m = Place(vec3(side * (roadHalf_ + 0.15f), 0.05f, z + 1), vec3(0.3f, 0.1f, 2));
        if (glowingKerb) Glow(BoxShape(), m, k % 2 ? kerbA : kerbB);
        else Lit(BoxShape(), m, k % 2 ? kerbA : kerbB);
      }
    }
  }

  std::shared_ptr<Mesh> lit, glow, clouds;

 private:
  std::mt19937 random_;
  float length_, roadHalf_;
};

void BuildPrimitiveChunk(ChunkBuilder& b) {
  b.RoadMarks(Color(0.86f, 0.82f, 0.7f), Color(0.55f, 0.45f, 0.32f), Color(0.72f, 0.62f, 0.45f), false);
  const Color trunk(0.45f, 0.3f, 0.18f);
  const Color leaves[3] = {Color(0.2f, 0.52f, 0.18f), Color(0.28f, 0.6f, 0.2f), Color(0.35f, 0.55f, 0.15f)};
  for (int i = 0; i < 14; ++i) {
    vec3 at = b.Beside(2, 38);
    float h = b.Uniform(1.4f, 2.4f), crown = b.Uniform(2.2f, 3.6f);
    // Raising the trunk by half its height stands its foot on the ground. The crown's centre is
    // only 0.35 of its size above the trunk's top, so the two overlap without a gap.
    b.Lit(CylinderShape(), Place(at + vec3(0, h * 0.5f, 0), vec3(0.35f, h, 0.35f)), trunk);
    b.Lit(BallShape(), Place(at + vec3(0, h + crown * 0.35f, 0), vec3(crown, crown * 0.85f, crown)), leaves[b.Pick(3)]);
  }
  for (int i = 0; i < 6; ++i) {
    vec3 at = b.Beside(1.5f, 30);
    float s = b.Uniform(0.7f, 2.0f);
    // The centre sits lower than half the stone's height, which sinks its underside into the
    // ground.
    b.Lit(BallShape(), Place(at + vec3(0, s * 0.2f, 0), vec3(s * 1.3f, s * 0.7f, s), b.Uniform(0, 90)),
          Color(0.52f, 0.52f, 0.5f));
  }
  for (int i = 0; i < 2; ++i) b.Cloud(vec3(b.Side() * b.Uniform(8, 40), b.Uniform(22, 34), b.Uniform(0, b.Length())), b.Uniform(5, 9));
}

void BuildMiddleChunk(ChunkBuilder& b) {
  b.RoadMarks(Color(0.95f, 0.95f, 0.9f), Color(0.85f, 0.85f, 0.85f), Color(0.35f, 0.35f, 0.35f), false);
  const Color trunk(0.38f, 0.26f, 0.16f), pine(0.13f, 0.36f, 0.2f);
  for (int i = 0; i < 10; ++i) {
    vec3 at = b.Beside(2, 36);
    float h = b.Uniform(4.5f, 7.0f);
    b.Lit(CylinderShape(), Place(at + vec3(0, 0.6f, 0), vec3(0.3f, 1.2f, 0.3f)), trunk);
    // Two overlapping cones make the tree. For h = 5 the lower spans 1 to 4 m, starting below the
    // top of the 1.2 m trunk, and the upper spans 3 to 5.5 m.
    b.Lit(ConeShape(), Place(at + vec3(0, 1 + h * 0.3f, 0), vec3(h * 0.45f, h * 0.6f, h * 0.45f)), pine);
    b.Lit(ConeShape(), Place(at + vec3(0, 1 + h * 0.65f, 0), vec3(h * 0.32f, h * 0.5f, h * 0.32f)), Shade(pine, 1.15f));
  }
  const Color walls[3] = {Color(0.92f, 0.9f, 0.84f), Color(0.72f, 0.22f, 0.16f), Color(0.85f, 0.78f, 0.6f)};
  for (int i = 0; i < 2; ++i) {
    vec3 at = b.Beside(8, 26);
    float yaw = b.Uniform(-20, 20);
    vec3 size(b.Uniform(3.5f, 5.5f), b.Uniform(2.6f, 3.6f), b.Uniform(4.5f, 7));
    b.Lit(BoxShape(), Place(at + vec3(0, size.y * 0.5f, 0), size, yaw), walls[b.Pick(3)]);
    // The roof is 2.2 m high and centred 1.1 m above the walls, so its base rests on their top. It
    // shares the walls' yaw, which keeps the two turned together.
    b.Lit(PyramidShape(), Place(at + vec3(0, size.y + 1.1f, 0), vec3(size.x * 1.35f, 2.2f, size.z * 1.35f), yaw + 45),
          Color(0.42f, 0.24f, 0.18f));
  }
  for (int i = 0; i < 4; ++i) {
    vec3 at = b.Beside(3, 30);
    b.Lit(CylinderShape(), Place(at + vec3(0, 0.6f, 0), vec3(1.4f, 1.2f, 1.4f)), Color(0.86f, 0.72f, 0.3f));
  }
  for (int i = 0; i < 2; ++i) b.Cloud(vec3(b.Side() * b.Uniform(8, 40), b.Uniform(22, 34), b.Uniform(0, b.Length())), b.Uniform(5, 9));
}

void BuildModernChunk(ChunkBuilder& b) {
  b.RoadMarks(Color(0.95f, 0.95f, 0.95f), Color(0.9f, 0.9f, 0.9f), Color(0.8f, 0.15f, 0.12f), false);
  const Color facades[4] = {Color(0.55f, 0.6f, 0.66f), Color(0.42f, 0.47f, 0.56f), Color(0.7f, 0.68f, 0.62f),
                            Color(0.3f, 0.38f, 0.48f)};
  const Color window(1.0f, 0.88f, 0.55f);
  // Each side is filled on its own by walking z forward one building and one gap at a time. The
  // last building may reach past the chunk's end; its box still covers it, as BoundsOf measures
  // the vertices.
  for (float side : {-1.0f, 1.0f}) {
    float z = b.Uniform(0, 3);
    while (z < b.Length()) {
      vec3 size(b.Uniform(5, 9), b.Uniform(8, 30), b.Uniform(5, 8));
      // Adding half the width keeps the near wall at least 4 m from the road's edge, however wide
      // the building is.
      float x = side * (b.RoadHalf() + 4 + size.x * 0.5f + b.Uniform(0, 6));
      vec3 at(x, 0, z + size.z * 0.5f);
      b.Lit(BoxShape(), Place(at + vec3(0, size.y * 0.5f, 0), size), facades[b.Pick(4)]);
      // Rows of lit windows on the side that faces the road.
      const float face = at.x - side * (size.x * 0.5f + 0.02f);
      // Rows start at 2.5 m and stop 1 m below the roof: a 10 m building gets them at 2.5, 5.5 and
      // 8.5. The strips stand slightly out of the wall, so the two surfaces do not fight for the
      // same depth.
      for (float y = 2.5f; y < size.y - 1; y += 3)
        b.Glow(BoxShape(), Place(vec3(face, y, at.z), vec3(0.05f, 0.8f, size.z * 0.8f)), window);
      z += size.z + b.Uniform(1.5f, 4);
    }
    // Street lamps along the kerb.
    for (float lz = 4; lz < b.Length(); lz += 12) {
      float lx = side * (b.RoadHalf() + 1.2f);
      b.Lit(CylinderShape(), Place(vec3(lx, 2.5f, lz), vec3(0.15f, 5, 0.15f)), Color(0.25f, 0.27f, 0.3f));
      // The lamp head is shifted towards the road, yet its inner end stays 0.15 m outside the
      // edge: 1.2 - 0.5 - 0.55.
      b.Glow(BoxShape(), Place(vec3(lx - side * 0.5f, 5, lz), vec3(1.1f, 0.18f, 0.35f)), Color(1, 0.95f, 0.75f));
    }
  }
  b.Cloud(vec3(b.Side() * b.Uniform(10, 40), b.Uniform(30, 40), b.Uniform(0, b.Length())), b.Uniform(6, 10));
}

void BuildFutureChunk(ChunkBuilder& b) {
  b.RoadMarks(Color(0.3f, 0.9f, 1.0f), Color(0.1f, 0.9f, 1.0f), Color(1.0f, 0.2f, 0.85f), true);
  const Color hull(0.12f, 0.12f, 0.2f);
  const Color lights[3] = {Color(0.1f, 0.95f, 1.0f), Color(1.0f, 0.25f, 0.85f), Color(0.6f, 1.0f, 0.3f)};
  for (int i = 0; i < 7; ++i) {
    vec3 at = b.Beside(5, 40);
    float h = b.Uniform(12, 40), w = b.Uniform(2.5f, 5);
    // Picked once per tower, so its rings and the ball on top share a colour.
    const Color& light = lights[b.Pick(3)];
    b.Lit(CylinderShape(), Place(at + vec3(0, h * 0.5f, 0), vec3(w, h, w)), hull);
    // The step is drawn anew after each ring, so spacing varies between 4 and 7 m. Rings are 8%
    // wider than the hull, or they would be hidden inside it.
    for (float y = 4; y < h; y += b.Uniform(4, 7))
      b.Glow(CylinderShape(), Place(at + vec3(0, y, 0), vec3(w * 1.08f, 0.35f, w * 1.08f)), light);
    b.Glow(BallShape(), Place(at + vec3(0, h + 0.6f, 0), vec3(1.2f)), light);
  }
  for (int i = 0; i < 3; ++i) {
    vec3 at = b.Beside(3, 25);
    float s = b.Uniform(3, 6);
    b.Lit(PyramidShape(), Place(at + vec3(0, s * 0.5f, 0), vec3(s, s, s), 45), Color(0.2f, 0.16f, 0.3f));
    b.Glow(BoxShape(), Place(at + vec3(0, 0.05f, 0), vec3(s * 1.1f, 0.1f, s * 1.1f), 0), lights[b.Pick(3)]);
  }
  for (int i = 0; i < 3; ++i) {
    vec3 at = b.Beside(2, 30) + vec3(0, b.Uniform(6, 14), 0);
    b.Glow(BallShape(), Place(at, vec3(b.Uniform(0.6f, 1.2f))), lights[b.Pick(3)]);
  }
}

// One row per era, in the same order as the cases in BuildEra; the two must be kept in step.
const RoadScenery::EraLook kLooks[RoadScenery::kEras] = {
    // sky top, horizon (and fog), ground beside the road, road
    {Color(0.28f, 0.54f, 0.9f), Color(0.8f, 0.9f, 0.97f), Color(0.36f, 0.6f, 0.27f), Color(0.6f, 0.5f, 0.37f)},
    {Color(0.33f, 0.52f, 0.84f), Color(0.94f, 0.87f, 0.74f), Color(0.56f, 0.62f, 0.3f), Color(0.42f, 0.41f, 0.4f)},
    {Color(0.27f, 0.42f, 0.68f), Color(0.78f, 0.8f, 0.85f), Color(0.38f, 0.43f, 0.38f), Color(0.3f, 0.31f, 0.34f)},
    {Color(0.05f, 0.03f, 0.18f), Color(0.46f, 0.24f, 0.56f), Color(0.13f, 0.1f, 0.22f), Color(0.17f, 0.15f, 0.26f)},
};

}  // namespace

const RoadScenery::EraLook& RoadScenery::Look(int era) { return kLooks[std::clamp(era, 0, kEras - 1)]; }

// The first plane's level stands for the whole group, and without a group or plane the era is 0.
// With modelsPerEra = 5, level 12 gives era 2, and levels past the last era stay in it. The max
// keeps a zero setting from dividing by zero.
int RoadScenery::CurrentEra() const {
  int level = 0;
  if (MachineCollector* group = planes.get())
    if (PlaneCtrl* plane = group->planes[0].get()) level = plane->data.level;
  return std::clamp(level / std::max(modelsPerEra, 1), 0, kEras - 1);
}

int RoadScenery::VariantOf(int index, bool& mirrored) {
  // A small integer hash: neighbouring chunks rarely repeat, and the same index always looks the same.
  uint32_t h = static_cast<uint32_t>(index) * 2654435761u;
  // Unsigned arithmetic makes the overflow well defined and also takes chunks behind the origin:
  // index -1 becomes 4294967295. Index 0 hashes to 0, so it is always variant 0, not mirrored.
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  mirrored = (h >> 7) & 1u;
  return static_cast<int>(h % kVariants);
}

// Builds all the era's variants in one go. chunkLength and roadHalfWidth are baked into the meshes
// here, so a later change to them reaches the props only when the era is built again.
void RoadScenery::BuildEra(int era) {
  for (int v = 0; v < kVariants; ++v) {
    ChunkBuilder b(era, v, chunkLength, roadHalfWidth);
    switch (era) {
      case 0: BuildPrimitiveChunk(b); break;
      case 1: BuildMiddleChunk(b); break;
      case 2: BuildModernChunk(b); break;
      default: BuildFutureChunk(b); break;
    }
    // The boxes are measured in the chunk's own space, so Collect only has to shift or mirror them
    // for each place the chunk is drawn.
    chunks_[era][v] = {b.lit, b.glow, b.clouds, BoundsOf(*b.lit), BoundsOf(*b.glow), BoundsOf(*b.clouds)};
  }
  built_[era] = true;
}

void RoadScenery::ApplyLook(int era) {
  const EraLook& look = Look(era);
  if (platform::Environment* env = environment.get()) {
    env->skyTop = look.skyTop;
    env->skyHorizon = look.skyHorizon;
    // Fog takes the horizon's colour so that distant scenery fades into the sky instead of
    // standing out against it.
    env->fogColor = look.skyHorizon;
    env->skyBottom = Shade(look.ground, 0.9f);
  }
  if (platform::GameObject* surface = road.get())
    if (auto* renderer = surface->GetComponent<platform::MeshRenderer>()) renderer->material().color = look.road;
}

void RoadScenery::Collect(platform::RenderContext& context) {
  const int era = CurrentEra();
  // Must come before the drawing below, which reads this era's meshes. Eras never reached are
  // never built.
  if (!built_[era]) BuildEra(era);
  // Colours are written only when the era changes, so values set on the environment by other code
  // last until then. A missing environment or road is not tried again before the next change.
  if (era != shownEra_) {
    ApplyLook(era);
    shownEra_ = era;
  }
  const vec3 eye = context.cameraPosition;
  const uint64_t id = gameObject().GetInstanceID();

  // The ground beside the road: one wide sheet under the road's surface, kept under the camera.
  platform::DrawItem ground;
  ground.mesh = Mesh::Primitive(platform::PrimitiveShape::Plane);
  // Following the camera lets a sheet of limited size look endless. For a plane one unit long,
  // ahead = 100 and behind = 20 give a centre 50 m in front and a length of 140, from 20 m behind
  // the camera to 120 m in front.
  ground.model = Place(vec3(eye.x, -0.03f, eye.z + ahead * 0.5f), vec3(ahead * 4, 1, ahead + behind * 2));
  ground.color = Look(era).ground.vec4();
  ground.objectId = id;
  context.AddOpaque(ground);

  // Rounds down instead of towards zero, which matters behind the origin. With chunkLength 40,
  // behind 20, ahead 100 and the camera at z = 10, first is floor(-0.25) = -1 and last is
  // floor(2.75) = 2; a plain cast would lose chunk -1. chunkLength must be above zero.
  const int first = static_cast<int>(std::floor((eye.z - behind) / chunkLength));
  const int last = static_cast<int>(std::floor((eye.z + ahead) / chunkLength));
  for (int i = first; i <= last; ++i) {
    bool mirrored = false;
    // The layout follows from the index alone, so a chunk keeps its look while the camera passes
    // it.
    const ChunkMeshes& c = chunks_[era][VariantOf(i, mirrored)];
    // A mirrored chunk is the same layout seen from the other side of the road.
    const glm::mat4 model =
        glm::scale(glm::translate(glm::mat4(1), vec3(0, 0, i * chunkLength)), vec3(mirrored ? -1.0f : 1.0f, 1, 1));
    auto add = [&](const std::shared_ptr<Mesh>& mesh, const Bounds& bounds, bool lit, bool fog) {
      // The first two eras add nothing that glows, so their glow mesh is empty and is skipped
      // here.
      if (!mesh || mesh->indices.empty()) return;
      // The chunk's box in the world: moved along the road, and turned over in x when mirrored.
      const vec3 along(0, 0, i * chunkLength);
      // Mirroring negates x and so swaps the two ends: -30 to 40 becomes -40 to 30. Negating
      // without the swap would leave lo above hi.
      const vec3 lo = mirrored ? vec3(-bounds.hi.x, bounds.lo.y, bounds.lo.z) : bounds.lo;
      const vec3 hi = mirrored ? vec3(-bounds.lo.x, bounds.hi.y, bounds.hi.z) : bounds.hi;
      if (!context.VisibleBox(lo + along, hi + along)) return;
      platform::DrawItem item;
      item.mesh = mesh;
      item.model = model;
      item.lit = lit;
      item.fog = fog;
      item.objectId = id;
      context.AddOpaque(item);
    };
    add(c.lit, c.litBounds, true, true);
    // Unlit, so windows and lamps keep their full colour, but still fogged with distance like the
    // props around them.
    add(c.glow, c.glowBounds, false, true);
    // Left out of the fog, which would otherwise wash distant clouds into the horizon's colour.
    add(c.clouds, c.cloudBounds, false, false);
  }
}

}  // namespace Brinehold::Skyvolt
