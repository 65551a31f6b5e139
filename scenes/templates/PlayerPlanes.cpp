// The plane models, era by era. A model is a PlaneCtrl root facing +z with its trigger box, the
// visible parts built from procedural shapes under "Model", and the marker objects the plane group
// and the screens read: "ShotPoint" (nose), "EndGamePos", "RewardUIPos", "InventoryUIPos" and
// "DoublePos" (its scale is the second plane's).
#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "gameplay/PlaneCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/PlayerTemplates.h"

namespace Brinehold::Skyvolt {

namespace {

using platform::Color;
using platform::PrimitiveShape;
using glm::vec3;

// The brace lists below fill these fields by position, so changing their order would recolour
// every model. Body and trim share the large surfaces, while accent goes to details such as
// propellers, flames and halos.
struct Palette {
  Color body, trim, accent;
};

// Four colourings per era, so that neighbouring models never look alike.
const Palette kPalettes[4][kModelsPerEra] = {
    // Primitive: wood and canvas
    {{{0.70f, 0.47f, 0.24f}, {0.93f, 0.88f, 0.72f}, {0.35f, 0.22f, 0.12f}},
     {{0.78f, 0.18f, 0.14f}, {0.95f, 0.90f, 0.80f}, {0.30f, 0.20f, 0.10f}},
     {{0.22f, 0.45f, 0.72f}, {0.96f, 0.85f, 0.40f}, {0.25f, 0.18f, 0.10f}},
     {{0.84f, 0.70f, 0.22f}, {0.55f, 0.15f, 0.12f}, {0.30f, 0.22f, 0.12f}}},
    // Middle: military paint
    {{{0.36f, 0.42f, 0.24f}, {0.80f, 0.76f, 0.60f}, {0.15f, 0.15f, 0.15f}},
     {{0.55f, 0.58f, 0.62f}, {0.80f, 0.15f, 0.12f}, {0.20f, 0.20f, 0.22f}},
     {{0.16f, 0.22f, 0.40f}, {0.95f, 0.95f, 0.95f}, {0.85f, 0.70f, 0.15f}},
     {{0.76f, 0.64f, 0.44f}, {0.40f, 0.30f, 0.20f}, {0.15f, 0.15f, 0.15f}}},
    // Modern: jet greys and blues
    {{{0.62f, 0.65f, 0.70f}, {0.25f, 0.28f, 0.32f}, {1.00f, 0.55f, 0.15f}},
     {{0.22f, 0.34f, 0.55f}, {0.85f, 0.88f, 0.92f}, {1.00f, 0.45f, 0.10f}},
     {{0.14f, 0.14f, 0.16f}, {0.85f, 0.10f, 0.10f}, {1.00f, 0.65f, 0.20f}},
     {{0.92f, 0.93f, 0.95f}, {0.10f, 0.35f, 0.75f}, {1.00f, 0.50f, 0.10f}}},
    // Future: dark hulls with glowing trims
    {{{0.12f, 0.14f, 0.22f}, {0.10f, 0.95f, 1.00f}, {0.60f, 0.95f, 1.00f}},
     {{0.20f, 0.08f, 0.25f}, {1.00f, 0.20f, 0.85f}, {1.00f, 0.70f, 0.95f}},
     {{0.10f, 0.18f, 0.10f}, {0.55f, 1.00f, 0.20f}, {0.85f, 1.00f, 0.60f}},
     {{0.18f, 0.15f, 0.08f}, {1.00f, 0.78f, 0.15f}, {1.00f, 0.95f, 0.60f}}},
};

// Canopy glass, like the dark colour below for wheels, bombs and exhausts, stays the same whatever
// palette the model uses.
const Color kGlass{0.45f, 0.75f, 0.95f, 1};
const Color kDark{0.12f, 0.12f, 0.12f, 1};

// Takes the reference that Part returns, so it can wrap a Part call directly. With lighting off,
// flames and glowing trims keep their full colour on the side turned away from the light.
void Unlit(platform::MeshRenderer& part) { part.material().lit = false; }

// The position is the centre of the hub. One wide box stands for both blades and sits 0.03 ahead
// of that centre, toward +z.
void Propeller(platform::ModelBuilder& b, const vec3& at, const Palette& p) {
  b.Part("Hub", PrimitiveShape::Sphere, at, vec3(0.14f), p.accent);
  b.Part("Blade", PrimitiveShape::Box, at + vec3(0, 0, 0.03f), vec3(0.95f, 0.08f, 0.03f), p.accent);
}

// Biplanes: box fuselage, two (or three) straight wings with struts, a propeller.
void BuildPrimitive(platform::ModelBuilder& b, int variant, const Palette& p) {
  // Each later model is a little wider: variants 0 to 3 get 2.1, 2.22, 2.34 and 2.46.
  const float span = 2.1f + 0.12f * variant;
  b.Part("Fuselage", PrimitiveShape::Box, vec3(0, 0, 0), vec3(0.36f, 0.36f, 1.6f), p.body);
  b.Part("LowerWing", PrimitiveShape::Box, vec3(0, -0.14f, 0.25f), vec3(span, 0.05f, 0.45f), p.trim);
  b.Part("UpperWing", PrimitiveShape::Box, vec3(0, 0.36f, 0.3f), vec3(span, 0.05f, 0.45f), p.trim);
  // Scaling by span / 2.1 keeps the struts at the same fraction of the wing: variant 3 moves them
  // from 0.75 out to about 0.88. Centred at 0.11 and 0.48 tall, they run from -0.13 to 0.35 and so
  // join the wings at -0.14 and 0.36. Moving a wing means adjusting both numbers.
  for (float x : {-0.75f, 0.75f})
    b.Part("Strut", PrimitiveShape::Box, vec3(x * span / 2.1f, 0.11f, 0.28f), vec3(0.04f, 0.48f, 0.04f), p.accent);
  if (variant == 3) b.Part("ThirdWing", PrimitiveShape::Box, vec3(0, 0.6f, 0.32f), vec3(span * 0.9f, 0.05f, 0.4f), p.trim);
  b.Part("Fin", PrimitiveShape::Box, vec3(0, 0.25f, -0.72f), vec3(0.04f, 0.36f, 0.3f), p.trim);
  b.Part("Tailplane", PrimitiveShape::Box, vec3(0, 0.05f, -0.72f), vec3(0.75f, 0.04f, 0.25f), p.trim);
  Propeller(b, vec3(0, 0, 0.84f), p);
  // Extras add up with the variant: 1 gains wheels, 2 also a pilot, and 3 also the third wing
  // above. The turn of 90 about z lays the wheel's axis across the plane, which makes the 0.06 its
  // thickness.
  if (variant >= 1)
    for (float x : {-0.28f, 0.28f})
      b.Part("Wheel", PrimitiveShape::Cylinder, vec3(x, -0.38f, 0.35f), vec3(0.2f, 0.06f, 0.2f), kDark,
             vec3(0, 0, 90));
  if (variant >= 2) b.Part("Pilot", PrimitiveShape::Sphere, vec3(0, 0.24f, -0.1f), vec3(0.2f), p.accent);
}

// Propeller monoplanes: round fuselage, one low wing, canopy; the later ones twin-engined.
void BuildMiddle(platform::ModelBuilder& b, int variant, const Palette& p) {
  const float span = 2.4f + 0.15f * variant;
  // Cylinders and cones stand along y, so the turn of 90 about x lays them along the flight
  // direction and the middle size becomes the length. The 1.8 body ends at z 0.9, and the nose is
  // centred at 1.05, which is 0.9 plus half its own 0.3. A change of length has to move the nose
  // too.
  b.Part("Fuselage", PrimitiveShape::Cylinder, vec3(0), vec3(0.42f, 1.8f, 0.42f), p.body, vec3(90, 0, 0));
  b.Part("Nose", PrimitiveShape::Cone, vec3(0, 0, 1.05f), vec3(0.42f, 0.3f, 0.42f), p.body, vec3(90, 0, 0));
  b.Part("Wing", PrimitiveShape::Box, vec3(0, -0.08f, 0.15f), vec3(span, 0.07f, 0.55f), p.body);
  // The wing's top is at y -0.045 and the stripe reaches -0.03, so it stands slightly proud. It is
  // also 0.01 deeper than the wing. Faces at equal depth would flicker.
  b.Part("WingStripe", PrimitiveShape::Box, vec3(0, -0.04f, 0.15f), vec3(span * 0.3f, 0.02f, 0.56f), p.trim);
  b.Part("Canopy", PrimitiveShape::Sphere, vec3(0, 0.2f, 0.1f), vec3(0.26f, 0.24f, 0.45f), kGlass);
  b.Part("Fin", PrimitiveShape::Box, vec3(0, 0.3f, -0.8f), vec3(0.05f, 0.45f, 0.35f), p.trim);
  b.Part("Tailplane", PrimitiveShape::Box, vec3(0, 0.05f, -0.8f), vec3(0.9f, 0.05f, 0.3f), p.body);
  // Single-engined models carry the propeller at 1.22, just ahead of the nose tip at 1.2. The
  // twins have none there: each nacelle ends at z 0.7 and its hub sits at 0.72.
  if (variant < 2) {
    Propeller(b, vec3(0, 0, 1.22f), p);
  } else {
    for (float x : {-0.75f, 0.75f}) {
      b.Part("Nacelle", PrimitiveShape::Cylinder, vec3(x, -0.05f, 0.35f), vec3(0.22f, 0.7f, 0.22f), p.body,
             vec3(90, 0, 0));
      Propeller(b, vec3(x, -0.05f, 0.72f), p);
    }
  }
  if (variant == 3) b.Part("Bombs", PrimitiveShape::Cylinder, vec3(0, -0.28f, 0), vec3(0.16f, 0.6f, 0.16f), kDark,
                           vec3(90, 0, 0));
}

// Jets: long fuselage with a sharp nose, swept wings, one or two fins, a glowing exhaust.
void BuildModern(platform::ModelBuilder& b, int variant, const Palette& p) {
  // The angle grows with the variant: 25, 31, 37 and 43 degrees.
  const float sweep = 25.0f + 6.0f * variant;
  b.Part("Fuselage", PrimitiveShape::Cylinder, vec3(0), vec3(0.36f, 2.0f, 0.36f), p.body, vec3(90, 0, 0));
  b.Part("Nose", PrimitiveShape::Cone, vec3(0, 0, 1.3f), vec3(0.36f, 0.6f, 0.36f), p.body, vec3(90, 0, 0));
  b.Part("Canopy", PrimitiveShape::Sphere, vec3(0, 0.17f, 0.55f), vec3(0.24f, 0.2f, 0.6f), kGlass);
  for (float side : {-1.0f, 1.0f}) {
    // Multiplying both the offset and the angle by the side mirrors the wing. A positive turn
    // about y carries the right tip toward -z, and the left one needs the opposite sign to sweep
    // back as well.
    b.Part("Wing", PrimitiveShape::Box, vec3(side * 0.55f, 0, -0.15f), vec3(1.1f, 0.04f, 0.6f), p.body,
           vec3(0, side * sweep, 0));
    b.Part("WingTip", PrimitiveShape::Box, vec3(side * 1.05f, 0, -0.4f), vec3(0.06f, 0.06f, 0.4f), p.trim);
    b.Part("Stabiliser", PrimitiveShape::Box, vec3(side * 0.35f, 0, -0.9f), vec3(0.5f, 0.03f, 0.3f), p.body,
           vec3(0, side * sweep, 0));
  }
  if (variant == 0) {
    b.Part("Fin", PrimitiveShape::Box, vec3(0, 0.32f, -0.8f), vec3(0.05f, 0.5f, 0.45f), p.trim);
  } else {
    // The twin fins lean outward into a V; with the sign of the 15 degrees flipped they would lean
    // in toward each other.
    for (float side : {-1.0f, 1.0f})
      b.Part("Fin", PrimitiveShape::Box, vec3(side * 0.2f, 0.3f, -0.8f), vec3(0.05f, 0.48f, 0.42f), p.trim,
             vec3(0, 0, side * -15));
  }
  const int engines = variant >= 2 ? 2 : 1;
  for (int e = 0; e < engines; ++e) {
    // A single engine sits on the centreline; two sit 0.12 to either side of it.
    float x = engines == 1 ? 0 : (e == 0 ? -0.12f : 0.12f);
    b.Part("Exhaust", PrimitiveShape::Cylinder, vec3(x, 0, -1.05f), vec3(0.2f, 0.12f, 0.2f), kDark, vec3(90, 0, 0));
    // The turn is -90 where the nose has 90, so the cone's tip points backward. Its base, at z
    // -1.1, just overlaps the end of the exhaust at -1.11 and leaves no gap.
    Unlit(b.Part("Flame", PrimitiveShape::Cone, vec3(x, 0, -1.25f), vec3(0.16f, 0.3f, 0.16f), p.accent,
                 vec3(-90, 0, 0)));
  }
}

// Glowing craft: a flattened hull, bright trims, thrusters and, on the last ones, a halo.
void BuildFuture(platform::ModelBuilder& b, int variant, const Palette& p) {
  b.Part("Hull", PrimitiveShape::Sphere, vec3(0), vec3(0.75f, 0.32f, 1.9f), p.body);
  b.Part("Cockpit", PrimitiveShape::Sphere, vec3(0, 0.14f, 0.35f), vec3(0.3f, 0.2f, 0.6f), p.accent);
  // Here the span is the length of one wing, not of the pair as in the propeller eras. It runs
  // from 1.2 to 1.65.
  const float span = 1.2f + 0.15f * variant;
  for (float side : {-1.0f, 1.0f}) {
    // Centring the wing at half its span starts it near the centreline, hidden in the hull. Even
    // variants sweep back by 35 degrees and odd ones forward by 20, and the last angle lifts both
    // tips.
    b.Part("Wing", PrimitiveShape::Box, vec3(side * span * 0.5f, 0, -0.2f), vec3(span, 0.04f, 0.7f), p.body,
           vec3(0, side * (variant % 2 == 0 ? 35.0f : -20.0f), side * 8));
    // Placed at 95 percent of the span, the glow follows the wing tip as the wings grow: x 1.14
    // for variant 0, about 1.57 for variant 3.
    Unlit(b.Part("WingGlow", PrimitiveShape::Box, vec3(side * span * 0.95f, 0.01f, -0.3f), vec3(0.08f, 0.05f, 0.6f),
                 p.trim));
    Unlit(b.Part("Thruster", PrimitiveShape::Cylinder, vec3(side * 0.25f, 0, -0.95f), vec3(0.16f, 0.25f, 0.16f),
                 p.trim, vec3(90, 0, 0)));
  }
  if (variant >= 2)
    for (int i = 0; i < 8; ++i) {
      // Eight spheres, 45 degrees apart, form an upright ellipse 0.9 wide and 0.35 high around the
      // centreline: i = 0 lands at x 0.9, i = 2 at y 0.35.
      float a = glm::radians(45.0f * i);
      Unlit(b.Part("Halo", PrimitiveShape::Sphere, vec3(std::cos(a) * 0.9f, std::sin(a) * 0.35f, -0.4f), vec3(0.1f),
                   p.accent));
    }
  if (variant == 3) Unlit(b.Part("Spire", PrimitiveShape::Cone, vec3(0, 0.3f, -0.5f), vec3(0.1f, 0.5f, 0.1f), p.trim));
}

// Creates an empty child whose transform is its whole content. The pose is local to the plane
// root, so it moves, turns and scales with the plane.
platform::GameObject& Marker(platform::GameObject& root, const char* name, const vec3& position,
                             const vec3& euler = vec3(0), const vec3& scale = vec3(1)) {
  platform::GameObject* marker = platform::GameObject::Create(name, &root.transform());
  marker->transform().SetLocalPosition(position);
  marker->transform().SetLocalEulerAngles(euler);
  marker->transform().SetLocalScale(scale);
  return *marker;
}

// Everything about the model follows from its level. Level 6, for instance, gives era 1 and
// variant 2, a twin-engined monoplane, and the year 1960.
void BuildPlane(platform::GameObject& root, int level) {
  // Catalogue levels can lie outside the shipped range, and the result indexes the palette table.
  // Level 20 divides to 5 and is held at era 3; a negative level ends in era 0.
  const int era = std::clamp(level / kModelsPerEra, 0, 3);
  // The remainder of a negative number is negative in C++, so a second round brings it back into
  // range: -5 gives -1, then 3, then 3. Ordinary levels are unaffected, as 6 gives 2.
  const int variant = ((level % kModelsPerEra) + kModelsPerEra) % kModelsPerEra;
  root.SetLayer(kLayerPlayer);
  auto& box = root.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  // One box size serves every model, so a wider wingspan doesn't make a plane easier to hit. The
  // biplanes' wings, at least 2.1 across, stick out beyond its 1.6.
  box.size = vec3(1.6f, 0.8f, 1.8f);
  auto& plane = root.AddComponent<PlaneCtrl>();
  plane.boxCollider = &box;
  // Ten years per level: level 0 is 1900 and level 15 is 2050. Unlike the era, this isn't clamped,
  // so higher levels go on counting.
  plane.year = 1900 + 10 * level;

  platform::GameObject* model = platform::GameObject::Create("Model", &root.transform());
  model->SetLayer(kLayerPlayer);
  // Building under Model keeps the visible parts apart from the markers, which hang on the root.
  // Model can be turned or scaled without moving the shot point.
  platform::ModelBuilder builder(model->transform());
  const Palette& palette = kPalettes[era][variant];
  switch (era) {
    case 0: BuildPrimitive(builder, variant, palette); break;
    case 1: BuildMiddle(builder, variant, palette); break;
    case 2: BuildModern(builder, variant, palette); break;
    default: BuildFuture(builder, variant, palette); break;
  }
  plane.shotPoint = &Marker(root, "ShotPoint", vec3(0, 0, 1.3f));
  // The half turn about y makes whatever takes this pose face back against the flight direction,
  // at 2.5 times the size.
  plane.endGamePos = &Marker(root, "EndGamePos", vec3(0, 1, 0), vec3(0, 180, 0), vec3(2.5f));
  plane.rewardUIPos = &Marker(root, "RewardUIPos", vec3(0, 0, 0), vec3(20, 210, 0), vec3(1.4f));
  plane.inventoryUIPos = &Marker(root, "InventoryUIPos", vec3(0, 0, 0), vec3(15, 225, 0), vec3(1.2f));
  plane.doublePos = &Marker(root, "DoublePos", vec3(0), vec3(0), vec3(0.7f));
}

}  // namespace

// The level isn't checked: 16 gives "Planes/Plane_16", a path that the loop over the shipped
// models doesn't register.
std::string PlaneModelPath(int level) { return "Planes/Plane_" + std::to_string(level); }

// The shipped models go first, so a catalogue entry that names one of their paths is skipped and
// can't replace it. Without game data only the shipped models are registered. The builders capture
// the level by value and so don't depend on the loop variable or the catalogue entry.
void RegisterPlaneTemplates() {
  for (int level = 0; level < kPlaneModelCount; ++level)
    platform::Templates::Register(PlaneModelPath(level),
                                  [level](platform::GameObject& root) { BuildPlane(root, level); });
  // Models the designers add to the catalogue get the look of their level's era.
  if (const GameData* game = GameData::Ins())
    for (const PlaneInfo& info : game->PlaneData.data)
      if (!info.model3D.empty() && !platform::Templates::Has(info.model3D))
        platform::Templates::Register(info.model3D,
                                      [level = info.level](platform::GameObject& root) { BuildPlane(root, level); });
}

}  // namespace Brinehold::Skyvolt
