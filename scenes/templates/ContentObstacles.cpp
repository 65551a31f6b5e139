// Obstacles: a saw (a toothed wheel on a holder post; the wheel takes fire rate), a moving saw, a
// spinning blade on an axle across the road, a red punching bag on a stand, a brick wall and a
// chained board (covers), and the wooden barrier of planks in front of a fire-rate table.
#include <string>

#include "gameplay/MoveHorizontal.h"
#include "gameplay/Rotator.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/CoverObject.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/PunchingBag.h"
#include "gameplay/interactables/Saw.h"
#include "gameplay/interactables/Saw_Axix.h"
#include "gameplay/interactables/TableGroupWood.h"
#include "gameplay/interactables/Trap.h"
#include "gameplay/interactables/WoodBroke.h"
#include "platform/render/MeshRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PictureRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/ShotParts.h"
#include "screens/HealthBar.h"
#include "scenes/templates/RoadTemplates.h"

namespace Brinehold::Skyvolt {

namespace {

using glm::vec3;
using platform::Color;
using platform::GameObject;
using platform::ModelBuilder;
using platform::PrimitiveShape;

platform::BoxCollider& Box(GameObject& o, vec3 center, vec3 size) { return AddTriggerBox(o, center, size); }

GameObject* Burst(GameObject& root, const char* name, Color color, int count) {
  GameObject* burst = GameObject::Create(name, &root.transform());
  burst->transform().SetLocalPosition(vec3(0, 1, 0));
  auto& p = burst->AddComponent<platform::ParticleSystem>();
  p.burstCount = count;
  p.startColor = color;
  p.endColor = color.WithAlpha(0);
  burst->SetActive(false);
  return burst;
}

// The saw: the wheel is the Saw the plane touches, its Trap a cog wheel that lowers the fire rate;
// the holder post is a Trap of its own that only logs.
void BuildSaw(GameObject& root, bool moving) {
  root.SetLayer(kLayerRoad);
  ModelBuilder post(root.transform());
  post.Part("Holder", PrimitiveShape::Box, vec3(0, 0.6f, 0), vec3(0.25f, 1.2f, 0.25f), Color::Hex(0x636e72));
  auto& holder = root.AddComponent<Trap>();
  holder.Part = eSawPart::Holder;

  GameObject* wheel = GameObject::Create("CogWheel", &root.transform());
  wheel->SetLayer(kLayerRoad);
  wheel->transform().SetLocalPosition(vec3(0, 1.3f, 0));
  Box(*wheel, vec3(0), vec3(1.6f, 1.6f, 0.4f));
  // The Saw is the wheel's only interactable: a contact finds it, and it hands the collector on to
  // the cog wheel's Trap, which sits on an object of its own.
  auto& saw = wheel->AddComponent<Saw>();
  GameObject* cog = GameObject::Create("CogWheelTrap", &wheel->transform());
  auto& trap = cog->AddComponent<Trap>();
  trap.Part = eSawPart::CogWheel;
  trap.impactType = eImpactType::FireRate;
  trap.impactEffect = 2;
  saw.trap = &trap;
  GameObject* blade = GameObject::Create("Blade", &wheel->transform());
  ModelBuilder b(blade->transform());
  b.Part("Disc", PrimitiveShape::Cylinder, vec3(0), vec3(1.4f, 0.08f, 1.4f), Color::Hex(0xb2bec3), vec3(90, 0, 0));
  for (int i = 0; i < 8; ++i)
    b.Part("Tooth", PrimitiveShape::Cone, vec3(0), vec3(0.18f, 0.3f, 0.18f), Color::Hex(0xdfe6e9),
           vec3(0, 0, 45.0f * static_cast<float>(i)))
        .transform()
        .Translate(vec3(0, 0.78f, 0));
  blade->AddComponent<Rotator>().speed = 3;
  if (moving) {
    auto& mover = root.AddComponent<MoveHorizontal>();
    mover.leftX = -2;
    mover.rightX = 2;
  }
}

void BuildSawAxis(GameObject& root) {
  root.SetLayer(kLayerRoad);
  Box(root, vec3(0, 0.8f, 0), vec3(5, 1.6f, 0.6f));
  auto& axis = root.AddComponent<Saw_Axix>();
  axis.damage = 2;
  axis.rotateSpeed = 0.6f;
  ModelBuilder frame(root.transform());
  frame.Part("PostL", PrimitiveShape::Box, vec3(-2.6f, 0.8f, 0), vec3(0.2f, 1.6f, 0.2f), Color::Hex(0x636e72));
  frame.Part("PostR", PrimitiveShape::Box, vec3(2.6f, 0.8f, 0), vec3(0.2f, 1.6f, 0.2f), Color::Hex(0x636e72));
  GameObject* blade = GameObject::Create("Saw", &root.transform());
  blade->transform().SetLocalPosition(vec3(0, 0.8f, 0));
  ModelBuilder b(blade->transform());
  b.Part("Axle", PrimitiveShape::Cylinder, vec3(0), vec3(0.15f, 5.2f, 0.15f), Color::Hex(0x2d3436), vec3(0, 0, 90));
  for (int i = 0; i < 5; ++i)
    b.Part("Disc", PrimitiveShape::Cylinder, vec3(-2 + 1.0f * i, 0, 0), vec3(1.1f, 0.06f, 1.1f), Color::Hex(0xb2bec3),
           vec3(0, 0, 90));
  axis.saw = blade;
}

void BuildPunchingBag(GameObject& root) {
  root.SetLayer(kLayerRoad);
  Box(root, vec3(0, 1.2f, 0), vec3(1.2f, 2.4f, 1.0f));
  auto& bag = root.AddComponent<PunchingBag>();
  bag.health = 30;
  GameObject* body = GameObject::Create("MainObj", &root.transform());
  ModelBuilder b(body->transform());
  b.Part("Stand", PrimitiveShape::Box, vec3(0, 2.5f, 0), vec3(1.4f, 0.12f, 0.12f), Color::Hex(0x636e72));
  b.Part("Chain", PrimitiveShape::Cylinder, vec3(0, 2.3f, 0), vec3(0.05f, 0.4f, 0.05f), Color::Hex(0xb2bec3));
  b.Part("Bag", PrimitiveShape::Cylinder, vec3(0, 1.3f, 0), vec3(0.9f, 1.6f, 0.9f), Color::Hex(0xc0392b));
  bag.mainObj = body;
  bag.blastEff = Burst(root, "BlastEff", Color::Hex(0xe74c3c), 30);
  GameObject* text = GameObject::Create("HealthText", &root.transform());
  text->transform().SetLocalPosition(vec3(0, 1.3f, -0.6f));
  bag.healthText = &text->AddComponent<platform::TextMesh>();
  bag.healthText->characterSize = 0.6f;
  if (GameObject* cash = platform::Templates::Load(kCashPath)) bag.cashModel = cash;
  bag.SetCashBonus(20);
}

void BuildCover(GameObject& root, bool chained) {
  root.SetLayer(kLayerRoad);
  Box(root, vec3(0, 1, 0), vec3(2.4f, 2, 0.6f));
  auto& cover = root.AddComponent<CoverObject>();
  cover.health = chained ? 25 : 50;
  GameObject* body = GameObject::Create("ObjObject", &root.transform());
  ModelBuilder b(body->transform());
  if (chained) {
    b.Part("Board", PrimitiveShape::Box, vec3(0, 1, 0), vec3(2.4f, 1.8f, 0.15f), Color::Hex(0xa0522d));
    b.Part("ChainA", PrimitiveShape::Box, vec3(0, 1, -0.1f), vec3(2.6f, 0.08f, 0.08f), Color::Hex(0xb2bec3),
           vec3(0, 0, 35));
    b.Part("ChainB", PrimitiveShape::Box, vec3(0, 1, -0.1f), vec3(2.6f, 0.08f, 0.08f), Color::Hex(0xb2bec3),
           vec3(0, 0, -35));
  } else {
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col)
        b.Part("Brick", PrimitiveShape::Box, vec3(-0.9f + 0.6f * col + (row % 2) * 0.15f, 0.25f + 0.5f * row, 0),
               vec3(0.56f, 0.46f, 0.5f), Color::Hex(row % 2 ? 0xc0392b : 0xa93226));
  }
  cover.objObject = body;
  cover.objVfx = Burst(root, "ObjVfx", Color::Hex(chained ? 0xa0522d : 0xc0392b), 40);
  GameObject* text = GameObject::Create("HealthText", &root.transform());
  text->transform().SetLocalPosition(vec3(0, 2.4f, 0));
  cover.healthText = &text->AddComponent<platform::TextMesh>();
  cover.healthText->characterSize = 0.6f;
  if (GameObject* cash = platform::Templates::Load(kCashPath)) cover.cashModel = cash;
  cover.SetCashBonus(chained ? 15 : 30);
}

// A picture one metre wide (its height by its aspect), so a sprite's width is its x scale.
std::shared_ptr<platform::Sprite> MetreWide(const char* picture) {
  std::shared_ptr<platform::Sprite> base = platform::PictureRegistry::Get(picture);
  if (!base || base->pixelSize().x <= 0) return base;
  auto sprite = std::make_shared<platform::Sprite>(*base);
  sprite->pixelsPerUnit = base->pixelSize().x;
  return sprite;
}

// The barrier's segmented health bar over the planks: a dark background, the red progress and
// a hidden segment marker.
void WoodHealthBar(GameObject& wood, WoodBroke& barrier) {
  constexpr float width = 2.4f, height = 0.3f;  // metres: readable from the far end of the view
  GameObject* bar = GameObject::Create("HealthBar", &wood.transform());
  bar->transform().SetLocalPosition(vec3(0, 3.2f, 0));
  auto& health = bar->AddComponent<Brinehold::HealthBar>();
  auto piece = [&](const char* name, Color color, float w, float h, float z) {
    GameObject* o = GameObject::Create(name, &bar->transform());
    o->transform().SetLocalPosition(vec3(0, 0, z));
    o->transform().SetLocalScale(vec3(w, h, 1));
    auto& sprite = o->AddComponent<platform::SpriteRenderer>();
    sprite.sprite = MetreWide("UI/White");
    sprite.color = color;
    return &sprite;
  };
  health.healthBarBg = piece("Background", Color(0.1f, 0.1f, 0.12f, 0.85f), width, height, 0);
  health.healthBarProgress = piece("Progress", Color::Hex(0xe53935), width, height * 0.7f, -0.01f);
  platform::SpriteRenderer* step = piece("Step", Color::White(), 0.04f, height, -0.02f);
  step->gameObject().SetActive(false);
  health.stepTemplate = &step->gameObject();
  barrier.healthBar = &health;
}

// The barrier stands in front of a fire-rate table inside a TableGroupWood: the table's box waits
// switched off until the planks are gone.
void BuildWoodbox(GameObject& root) {
  root.SetLayer(kLayerRoad);
  // The group's own box is the "tables box": off until the planks are gone, and a table whose group
  // is off cannot be taken. A marker behind the table, so the plane reaches the table first.
  auto& group = root.AddComponent<TableGroupWood>();
  group.tableBox = &Box(root, vec3(0, 0.1f, 1.9f), vec3(0.2f));
  if (GameObject* table = platform::Templates::Load(kFireRateTablePath)) {
    GameObject* copy = platform::Object::Instantiate(*table, &root.transform());
    if (copy) {
      copy->SetName("Table");
      copy->transform().SetLocalPosition(vec3(0, 0, 1.2f));
      if (auto* t = copy->GetComponent<FireRateTable>()) t->SetHealth(2);
    }
  }

  GameObject* wood = GameObject::Create("Wood", &root.transform());
  wood->SetLayer(kLayerRoad);
  group.woodBox = &Box(*wood, vec3(0, 1.2f, 0), vec3(2.6f, 2.4f, 0.4f));
  auto& barrier = wood->AddComponent<WoodBroke>();
  barrier.health = 9;
  barrier.tableGroup = &group;
  GameObject* centre = GameObject::Create("ExpPos", &wood->transform());
  centre->transform().SetLocalPosition(vec3(0, 1.2f, 0.6f));
  barrier.expPos = centre;
  const char* rows[3] = {"Bot", "Mid", "Top"};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 2; ++i) {
      GameObject* plank = GameObject::Create(std::string("Plank") + rows[row], &wood->transform());
      plank->transform().SetLocalPosition(vec3(-0.65f + 1.3f * i, 0.4f + 0.8f * row, 0));
      ModelBuilder(plank->transform())
          .Part("Wood", PrimitiveShape::Box, vec3(0), vec3(1.25f, 0.7f, 0.15f), Color::Hex(row % 2 ? 0xb9770e : 0xca8a2e));
      auto& body = plank->AddComponent<platform::Rigidbody>();
      body.isKinematic = true;  // until the blast frees it
      body.useGravity = false;
      auto& list = row == 0 ? barrier.childWoodsBot : row == 1 ? barrier.childWoodsMid : barrier.childWoodsTop;
      list.emplace_back(plank);
    }
  GameObject* text = GameObject::Create("HealthText", &wood->transform());
  text->transform().SetLocalPosition(vec3(0, 2.7f, 0));
  barrier.healthText = &text->AddComponent<platform::TextMesh>();
  barrier.healthText->characterSize = 0.5f;
  WoodHealthBar(*wood, barrier);
}

}  // namespace

void RegisterObstacleTemplates() {
  platform::Templates::Register(kTrapPath, [](GameObject& root) { BuildSaw(root, false); });
  platform::Templates::Register(kTrapMoveablePath, [](GameObject& root) { BuildSaw(root, true); });
  platform::Templates::Register(kSawAxisPath, BuildSawAxis);
  platform::Templates::Register(kPunchingBagPath, BuildPunchingBag);
  platform::Templates::Register(kWallCoverPath, [](GameObject& root) { BuildCover(root, false); });
  platform::Templates::Register(kChainCoverPath, [](GameObject& root) { BuildCover(root, true); });
  platform::Templates::Register(kWoodboxPath, BuildWoodbox);
}

}  // namespace Brinehold::Skyvolt
