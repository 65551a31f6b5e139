// Pillars of the end-of-run rows: a tall stone column with its value on top and a stack of notes
// on its face (the cash it drops); breaking it hides the column and scatters stone chunks. The
// high-score marker: a flag on a pole with a glowing star and a burst for PlayVFX.
#include "gameplay/ScoreBoard.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/Pillar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Templates.h"
#include "gameplay/HitFlash.h"
#include "platform/render/BlobShadow.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace Brinehold::Skyvolt {

namespace {

using glm::vec3;
using platform::Color;
using platform::GameObject;
using platform::ModelBuilder;
using platform::PrimitiveShape;

constexpr float kPillarWidth = 1.9f;   // metres: three pillars fill the road with small gaps
constexpr float kPillarHeight = 3.2f;

// The root keeps the collider, the Pillar, the number and the burst, while the visible stone and
// the notes hang under the child "Block". Switching that child off therefore removes the whole
// column at once and leaves the number and the burst untouched.
void BuildPillar(GameObject& root) {
  root.SetLayer(kLayerRoad);
  auto& box = root.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  // Centred at half the height, so the box stands on the road and spans y 0 to 3.2; both follow
  // kPillarHeight.
  box.center = vec3(0, kPillarHeight * 0.5f, 0);
  box.size = vec3(kPillarWidth, kPillarHeight, 1.2f);
  auto& pillar = root.AddComponent<Pillar>();
  pillar.health = 40;
  root.AddComponent<HitFlash>();
  root.AddComponent<platform::BlobShadow>().size = glm::vec2(kPillarWidth + 0.6f, 1.8f);

  GameObject* block = GameObject::Create("Block", &root.transform());
  ModelBuilder b(block->transform());
  b.Part("Base", PrimitiveShape::Box, vec3(0, 0.15f, 0), vec3(kPillarWidth + 0.2f, 0.3f, 1.3f), Color::Hex(0x7f8c8d));
  b.Part("Shaft", PrimitiveShape::Box, vec3(0, kPillarHeight * 0.5f, 0), vec3(kPillarWidth, kPillarHeight, 1.1f),
         Color::Hex(0xbdc3c7));
  b.Part("Cap", PrimitiveShape::Box, vec3(0, kPillarHeight, 0), vec3(kPillarWidth + 0.2f, 0.25f, 1.3f),
         Color::Hex(0x95a5a6));
  pillar.block = block;

  // Notes of cash stuck on the face towards the plane; the first group is shown by Preload.
  for (int g = 0; g < 3; ++g) {
    GameObject* stack = GameObject::Create("Cash" + std::to_string(g), &block->transform());
    ModelBuilder notes(stack->transform());
    // Group g holds g + 1 notes, each one up and to the right of the last: for g = 2 they sit at x
    // -0.3, 0, 0.3 and y 1.0, 1.25, 1.5. Every group starts from the same spot, so two groups
    // shown together would overlap. At z -0.6 the notes clear the shaft's front face at -0.55.
    for (int i = 0; i <= g; ++i)
      notes.Part("Note", PrimitiveShape::Box, vec3(-0.3f + 0.3f * i, 1.0f + 0.25f * i, -0.6f), vec3(0.5f, 0.25f, 0.04f),
                 Color::Hex(0x27ae60));
    stack->SetActive(false);
    // Pushed in order of size, so the index in cashGroup is the number of notes minus one.
    pillar.cashGroup.emplace_back(stack);
  }

  GameObject* text = GameObject::Create("HealthText", &root.transform());
  // At z -0.7 the number stands in front of the notes (-0.62) and of the base and cap (-0.65), so
  // none of them covers it.
  text->transform().SetLocalPosition(vec3(0, kPillarHeight * 0.6f, -0.7f));
  auto& label = text->AddComponent<platform::TextMesh>();
  label.characterSize = 0.7f;
  pillar.healthText = &label;

  GameObject* burst = GameObject::Create("BreakEffect", &root.transform());
  ModelBuilder chunks(burst->transform());
  // The chunks spread over x -0.8 to 0.8, with heights cycling through three steps and depth
  // alternating: the last, i = 5, lies at (0.8, 0.5, -0.2), turned 75 and 150 degrees.
  for (int i = 0; i < 6; ++i)
    chunks.Part("Chunk", PrimitiveShape::Box, vec3(-0.8f + 0.32f * i, 0.2f + 0.15f * (i % 3), -0.2f * (i % 2)),
                vec3(0.35f), Color::Hex(0x95a5a6), vec3(15.0f * i, 30.0f * i, 0));
  // On the same object as the chunks, so one SetActive shows stones and dust together.
  auto& dust = burst->AddComponent<platform::ParticleSystem>();
  dust.burstCount = 24;
  dust.startColor = Color::Hex(0xbdc3c7);
  burst->SetActive(false);
  pillar.breakEffect = burst;

  // Looked up while the pillar is being built, so the cash template has to be registered by then;
  // otherwise cashModel keeps its default.
  if (GameObject* cash = platform::Templates::Load(kCashPath)) pillar.cashModel = cash;
}

void BuildScoreBoard(GameObject& root) {
  root.SetLayer(kLayerDefault);
  auto& board = root.AddComponent<ScoreBoard>();
  board.speedZ = 12;
  board.speedX = 4;
  board.distanceZ = 25;
  ModelBuilder b(root.transform());
  b.Part("Pole", PrimitiveShape::Cylinder, vec3(0, 1.25f, 0), vec3(0.12f, 2.5f, 0.12f), Color::Hex(0xecf0f1));
  // Half its width to the side, so the flag's left edge meets the pole's axis.
  b.Part("Flag", PrimitiveShape::Box, vec3(0.45f, 2.2f, 0), vec3(0.9f, 0.55f, 0.04f), Color::Hex(0xf1c40f));
  platform::MeshRenderer& star = b.Part("Star", PrimitiveShape::Sphere, vec3(0, 2.65f, 0), vec3(0.3f), Color::Yellow());
  // Unlit, so the star keeps its full yellow whichever way the light falls.
  star.material().lit = false;
  GameObject* text = GameObject::Create("Label", &root.transform());
  text->transform().SetLocalPosition(vec3(0.45f, 2.2f, -0.05f));
  auto& label = text->AddComponent<platform::TextMesh>();
  label.text = "BEST";
  label.characterSize = 0.3f;
  label.color = Color::Black();
  GameObject* vfx = GameObject::Create("Vfx", &root.transform());
  vfx->transform().SetLocalPosition(vec3(0, 2.65f, 0));
  auto& particles = vfx->AddComponent<platform::ParticleSystem>();
  // Switching the object on is not meant to start the particles; the board holds the component
  // itself, to play it.
  particles.playOnAwake = false;
  particles.startColor = Color::Yellow();
  vfx->SetActive(false);
  board.vfx = &particles;
}

}  // namespace

void RegisterPillarTemplates() {
  platform::Templates::Register(kPillarPath, BuildPillar);
  platform::Templates::Register(kScoreBoardPath, BuildScoreBoard);
}

}  // namespace Brinehold::Skyvolt
