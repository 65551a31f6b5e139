// The battery side game: a dark belt with bright stripes beside the road (its texture scrolls), a
// battery with four cells and its "0/4" counter, a breakable battery whose cells light green, a bin
// with a pipe, the upgrade with its curtain and row of boxes, and battery tables (closed grey,
// open blue) showing the next plane model and their years.
#include <fmt/format.h>

#include "gameplay/Conveyor.h"
#include "gameplay/interactables/Battery.h"
#include "gameplay/interactables/BatteryBin.h"
#include "gameplay/interactables/BatteryBreak.h"
#include "gameplay/interactables/BatteryTable.h"
#include "gameplay/interactables/BatteryTableGroup.h"
#include "gameplay/interactables/BatteryUpgrade.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/ShotParts.h"

namespace Brinehold::Skyvolt {

namespace {

using glm::vec3;
using platform::Color;
using platform::GameObject;
using platform::ModelBuilder;
using platform::PrimitiveShape;

// Used for lit cells and lights, mostly with lighting turned off on the material so that they keep
// their full colour in shade.
const Color kCellOn = Color::Hex(0x2ecc71);
const Color kCellOff = Color::Hex(0x2d3436);

// Centre and size are local to the object. The callers put the centre at half the height so that
// the box stands on the ground: centre y 1 with height 2 covers 0 to 2.
platform::BoxCollider& Box(GameObject& o, vec3 center, vec3 size) { return AddTriggerBox(o, center, size); }

// Only position and size are set; the string is left to the component that receives the reference.
platform::TextMesh& Text(GameObject& parent, const char* name, vec3 at, float size) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().SetLocalPosition(at);
  auto& text = o->AddComponent<platform::TextMesh>();
  text.characterSize = size;
  return text;
}

// A belt of `length` metres running from the object along +z.
void BuildConveyor(GameObject& root, float length) {
  auto& belt = root.AddComponent<Conveyor>();
  ModelBuilder b(root.transform());
  // The box is centred on its position, so it is shifted by half its length to start at the
  // object: a length of 36 puts the centre at z 18 and covers 0 to 36.
  platform::MeshRenderer& surface = b.Part("Belt", PrimitiveShape::Box, vec3(0, 0.1f, length * 0.5f),
                                           vec3(1.6f, 0.2f, length), Color::Hex(0x2d3436));
  // Ties the texture repeats to the length, one for every 2 metres, so a belt of 36 repeats 18
  // times and one of 60 repeats 30 times without stretching the stripes.
  surface.material().mainTextureScale = {1, length * 0.5f};
  belt.mainRenderer = &surface;
  for (float x : {-0.85f, 0.85f})
    b.Part("Rail", PrimitiveShape::Box, vec3(x, 0.2f, length * 0.5f), vec3(0.1f, 0.3f, length), Color::Hex(0xf1c40f));
  GameObject* end = GameObject::Create("EndPoint", &root.transform());
  end->transform().SetLocalPosition(vec3(0, 0, length));
  belt.endPoint = end;
}

void BuildBattery(GameObject& root) {
  root.SetLayer(kLayerRoad);
  Box(root, vec3(0, 1, 0), vec3(1.2f, 2, 1));
  auto& battery = root.AddComponent<Battery>();
  // Has to agree with the four slots filled by the loop below; change both together.
  battery.totalCollected = 4;
  ModelBuilder b(root.transform());
  b.Part("Case", PrimitiveShape::Box, vec3(0, 1, 0), vec3(1, 1.8f, 0.8f), Color::Hex(0x34495e));
  b.Part("Cap", PrimitiveShape::Cylinder, vec3(0, 2, 0), vec3(0.4f, 0.2f, 0.4f), Color::Hex(0xbdc3c7));
  for (int i = 0; i < 4; ++i) {
    platform::MeshRenderer& cell =
        b.Part("Cell" + std::to_string(i), PrimitiveShape::Box, vec3(0, 0.35f + 0.42f * i, -0.42f), vec3(0.8f, 0.34f, 0.04f),
               kCellOn);
    cell.material().lit = false;
    cell.gameObject().SetActive(false);
    // Slots are stored from bottom to top and start hidden, ready to be shown one by one.
    battery.batterySlots.emplace_back(&cell.gameObject());
  }
  battery.valueText = &Text(root, "ValueText", vec3(0, 2.5f, 0), 0.5f);
}

// Unlike the plain battery, the case and its lights hang under "BatteryObj", so hiding that one
// object removes the intact battery as a whole. The holder and the burst are siblings of it and
// are unaffected.
void BuildBatteryBreak(GameObject& root) {
  root.SetLayer(kLayerRoad);
  Box(root, vec3(0, 1, 0), vec3(1.2f, 2, 1));
  auto& battery = root.AddComponent<BatteryBreak>();
  battery.totalCollected = 4;
  GameObject* intact = GameObject::Create("BatteryObj", &root.transform());
  ModelBuilder b(intact->transform());
  b.Part("Case", PrimitiveShape::Box, vec3(0, 1, 0), vec3(1, 1.8f, 0.8f), Color::Hex(0x8e44ad));
  for (int i = 0; i < 4; ++i) {
    platform::MeshRenderer& light =
        b.Part("Light" + std::to_string(i), PrimitiveShape::Box, vec3(0, 0.35f + 0.42f * i, -0.42f),
               vec3(0.8f, 0.34f, 0.04f), kCellOn);
    light.material().lit = false;
    battery.greenBatterys.emplace_back(&light.gameObject());
  }
  battery.batteryObj = intact;
  GameObject* holder = GameObject::Create("BatteryCollected", &root.transform());
  battery.batteryCollected = holder;
  // Looked up while this template is being built, so the fragment's path must be registered by the
  // time this builder runs.
  battery.batteryFragment = platform::Templates::Load("Interactables/BatteryFragment");
  GameObject* burst = GameObject::Create("BreakEffect", &root.transform());
  burst->transform().SetLocalPosition(vec3(0, 1, 0));
  auto& p = burst->AddComponent<platform::ParticleSystem>();
  p.burstCount = 30;
  p.startColor = Color::Hex(0x9b59b6);
  // The burst stays switched off until the battery breaks; otherwise it could play as soon as a
  // copy appears.
  burst->SetActive(false);
  battery.breakEffect = burst;
}

void BuildFragment(GameObject& root) {
  ModelBuilder(root.transform())
      .Part("Shard", PrimitiveShape::Box, vec3(0, 0.15f, 0), vec3(0.4f, 0.3f, 0.3f), Color::Hex(0x8e44ad));
}

void BuildBin(GameObject& root) {
  root.SetLayer(kLayerRoad);
  Box(root, vec3(0, 1, 0), vec3(2, 2, 1));
  auto& bin = root.AddComponent<BatteryBin>();
  ModelBuilder b(root.transform());
  b.Part("Bin", PrimitiveShape::Cylinder, vec3(0, 0.8f, 0), vec3(1.8f, 1.6f, 1.8f), Color::Hex(0x16a085));
  // The turn of 90 degrees about z lays the cylinder along x. Centred at 1.5 with a length of 3,
  // it runs from x 0 to 3 at height 1.2, matching PipePos and PipeEndPos below.
  b.Part("Pipe", PrimitiveShape::Cylinder, vec3(1.5f, 1.2f, 0), vec3(0.4f, 3, 0.4f), Color::Hex(0x7f8c8d),
         vec3(0, 0, 90));
  auto point = [&](const char* name, vec3 at) {
    GameObject* p = GameObject::Create(name, &root.transform());
    p->transform().SetLocalPosition(at);
    return platform::Handle<GameObject>(p);
  };
  // These three points lead from in front of the bin, to its middle, and out to the far end of the
  // pipe. They are children of the root, so they move with the bin.
  bin.pipeStartPos = point("PipeStartPos", vec3(0, 0.5f, -1.5f));
  bin.pipePos = point("PipePos", vec3(0, 1.2f, 0));
  bin.pipeEndPos = point("PipeEndPos", vec3(3, 1.2f, 0));
  for (int i = 0; i < 3; ++i) {
    platform::MeshRenderer& mark = b.Part("Mark" + std::to_string(i), PrimitiveShape::Sphere,
                                          vec3(-0.5f + 0.5f * i, 1.9f, -0.9f), vec3(0.3f), Color::Yellow());
    // The marks sit side by side at x -0.5, 0 and 0.5 and start hidden; the bin gets them in that
    // order.
    mark.material().lit = false;
    mark.gameObject().SetActive(false);
    bin.batterys.emplace_back(&mark.gameObject());
  }
}

void BuildUpgrade(GameObject& root) {
  root.SetLayer(kLayerRoad);
  Box(root, vec3(0, 1.5f, 0), vec3(3, 3, 1));
  auto& up = root.AddComponent<BatteryUpgrade>();
  ModelBuilder b(root.transform());
  b.Part("Frame", PrimitiveShape::Box, vec3(0, 1.5f, 0.2f), vec3(3.2f, 3, 0.3f), Color::Hex(0x2c3e50));
  platform::MeshRenderer& curtain =
      b.Part("Curtain", PrimitiveShape::Box, vec3(0, 1.5f, 0), vec3(3, 2.8f, 0.1f), Color::Hex(0xc0392b));
  up.curtain = &curtain.gameObject();
  // A child of the curtain, so it follows the curtain as that changes. An x of 0.5 is the edge of
  // a unit box; at the curtain's width of 3 that is 1.5, where CurtainDrager is placed.
  GameObject* slot = GameObject::Create("CurtainDragerSlot", &curtain.transform());
  slot->transform().SetLocalPosition(vec3(0.5f, 0, -0.1f));
  up.curtainDragerSlot = slot;
  up.curtainDrager = &b.Part("CurtainDrager", PrimitiveShape::Box, vec3(1.5f, 1.5f, -0.1f), vec3(0.15f, 2.9f, 0.15f),
                             Color::Hex(0xf1c40f))
                          .gameObject();
  // Box and light are added in the same pass, so index i means the same place in both lists. The
  // row runs from x -1.4 to 1.35 with gaps of 0.05. Twelve equals the three batteries of a stretch
  // times their four lights.
  for (int i = 0; i < 12; ++i) {
    const vec3 at(-1.4f + 0.25f * i, 3.3f, 0);
    up.batterys.emplace_back(&b.Part("Box" + std::to_string(i), PrimitiveShape::Box, at, vec3(0.2f), kCellOff).gameObject());
    // The offset of -0.11 puts the thin light exactly on the box's front face, which is at z -0.1.
    platform::MeshRenderer& light = b.Part("Light" + std::to_string(i), PrimitiveShape::Box, at + vec3(0, 0, -0.11f),
                                           vec3(0.16f, 0.16f, 0.02f), kCellOn);
    light.material().lit = false;
    light.gameObject().SetActive(false);
    up.batterysLight.emplace_back(&light.gameObject());
  }
  GameObject* upgradePos = GameObject::Create("UpgradePos", &root.transform());
  upgradePos->transform().SetLocalPosition(vec3(-3, 0, 0));
  up.upgradePos = upgradePos;
  GameObject* start = GameObject::Create("BatteryStartPos", &root.transform());
  start->transform().SetLocalPosition(vec3(-3, 2.5f, 0));
  GameObject* end = GameObject::Create("BatteryEndPos", &root.transform());
  end->transform().SetLocalPosition(vec3(0, 2.5f, 0));
  up.batteryStartPos = start;
  up.batteryEndPos = end;
  GameObject* mover = GameObject::Create("BatteryMove", &root.transform());
  // Same spot as BatteryStartPos, so the hidden cell is already at the start of its way to
  // BatteryEndPos when it is shown. If one moves, move the other.
  mover->transform().SetLocalPosition(vec3(-3, 2.5f, 0));
  ModelBuilder(mover->transform()).Part("Cell", PrimitiveShape::Box, vec3(0), vec3(0.4f, 0.25f, 0.25f), kCellOn);
  mover->SetActive(false);
  up.batteryMove = mover;
}

// The closed and open boards fill the same space, so just one should be active at a time; the
// closed one is on at first. The rewards set here are starting values.
void BuildBatteryTable(GameObject& root) {
  root.SetLayer(kLayerRoad);
  Box(root, vec3(0, 1.3f, 0), vec3(2.4f, 2.6f, 0.5f));
  auto& table = root.AddComponent<BatteryTable>();
  table.yearReward = 10;
  table.starBonus = 3;
  GameObject* closed = GameObject::Create("DisableMask", &root.transform());
  ModelBuilder(closed->transform())
      .Part("Board", PrimitiveShape::Box, vec3(0, 1.3f, 0), vec3(2.4f, 2.6f, 0.12f), Color(0.5f, 0.5f, 0.55f, 0.9f));
  GameObject* open = GameObject::Create("EnableMask", &root.transform());
  ModelBuilder(open->transform())
      .Part("Board", PrimitiveShape::Box, vec3(0, 1.3f, 0), vec3(2.4f, 2.6f, 0.12f), Color(0.2f, 0.6f, 1, 0.85f));
  open->SetActive(false);
  table.disableMask = closed;
  table.enableMask = open;
  // The tag sits at the root's origin and only groups the text, so switching it off hides the
  // reward label.
  GameObject* tag = GameObject::Create("YearRewardTag", &root.transform());
  table.yearRewardTag = tag;
  table.yearRewardTxt = &Text(*tag, "YearRewardTxt", vec3(0, 2.2f, -0.1f), 0.45f);
  GameObject* icon = GameObject::Create("Icon", &root.transform());
  // The boards' front is at z -0.06, so -0.1 keeps the icon ahead of whichever board is showing.
  icon->transform().SetLocalPosition(vec3(0, 1.2f, -0.1f));
  table.icons.emplace_back(&icon->AddComponent<platform::SpriteRenderer>());
  GameObject* vfx = GameObject::Create("CollectVfx", &root.transform());
  vfx->transform().SetLocalPosition(vec3(0, 1.3f, 0));
  auto& p = vfx->AddComponent<platform::ParticleSystem>();
  p.startColor = Color(0.2f, 0.6f, 1);
  vfx->SetActive(false);
  table.collectVfx = vfx;
}

// Creates an empty placed object without a mesh, unlike ModelBuilder's Part; the caller then runs
// a builder on it.
GameObject& Part(GameObject& root, const char* name, vec3 at) {
  GameObject* o = GameObject::Create(name, &root.transform());
  o->transform().SetLocalPosition(at);
  return *o;
}

// Two battery tables side by side in a group: only the first one taken counts.
std::vector<platform::Handle<BatteryTable>> BuildTablePair(GameObject& root, vec3 at) {
  GameObject& groupObj = Part(root, "BatteryTableGroup", at);
  groupObj.SetLayer(kLayerRoad);
  // A marker only, behind the boards: the plane must reach a table before the group's own box, or
  // the spent group would refuse the table.
  Box(groupObj, vec3(0, 0.1f, 0.6f), vec3(0.2f, 0.2f, 0.2f));
  // The tables' boxes end at z 0.25 and the marker's begins at 0.5. It is also only 0.2 wide, so
  // it fits in the gap between the boards.
  groupObj.AddComponent<BatteryTableGroup>();
  std::vector<platform::Handle<BatteryTable>> tables;
  // Boards 2.4 wide centred at -1.3 and 1.3 cover -2.5 to -0.1 and 0.1 to 2.5, which keeps them
  // from overlapping.
  for (float x : {-1.3f, 1.3f}) {
    GameObject& t = Part(groupObj, "BatteryTable", vec3(x, 0, 0));
    BuildBatteryTable(t);
    tables.emplace_back(t.GetComponent<BatteryTable>());
  }
  return tables;
}

// A whole battery stretch, wired: the belt along the left edge, three batteries across the road, the
// bin at the end of the belt and two battery tables behind it. One stretch per level (the belt is the
// scene's only conveyor).
void BuildBatteryStretch(GameObject& root, bool breaking) {
  // The belt starts at z -2 and is 36 long, so it ends at z 34, exactly where the bin or upgrade
  // is placed. Changing the length means moving that object too.
  GameObject& beltObj = Part(root, "Conveyor", vec3(-4, 0, -2));
  BuildConveyor(beltObj, 36);
  GameObject& end = Part(root, breaking ? "BatteryUpgrade" : "BatteryBin", vec3(-4, 0, 34));
  std::vector<platform::Handle<BatteryTable>> tables = BuildTablePair(root, vec3(0, 0, 42));
  // The builder adds the component that is fetched right after it, so it must run first. The
  // tables are built earlier so that their handles can be handed over here.
  if (breaking) {
    BuildUpgrade(end);
    auto* up = end.GetComponent<BatteryUpgrade>();
    up->batteryTables = tables;
  } else {
    BuildBin(end);
    end.GetComponent<BatteryBin>()->batteryTables = tables;
  }
  const vec3 spots[3] = {vec3(-2, 0, 0), vec3(0, 0, 8), vec3(2, 0, 16)};
  // Batteries come last because each one is linked to the finished end object; all three share the
  // same bin or upgrade. They are spread over x -2, 0, 2 and z 0, 8, 16.
  for (const vec3& at : spots) {
    GameObject& b = Part(root, breaking ? "BatteryBreak" : "Battery", at);
    if (breaking) {
      BuildBatteryBreak(b);
      b.GetComponent<BatteryBreak>()->batteryUpgrade = end.GetComponent<BatteryUpgrade>();
    } else {
      BuildBattery(b);
      b.GetComponent<Battery>()->bin = end.GetComponent<BatteryBin>();
    }
  }
}

}  // namespace

// The lambdas supply the extra argument that a plain builder call lacks. The stretches call the
// part builders directly, so changing a builder changes both the single template and the stretch;
// only the fragment is loaded by path.
void RegisterBatteryTemplates() {
  platform::Templates::Register(kBatteryStretchPath, [](GameObject& root) { BuildBatteryStretch(root, false); });
  platform::Templates::Register(kBatteryBreakStretchPath, [](GameObject& root) { BuildBatteryStretch(root, true); });
  platform::Templates::Register(kConveyorPath, [](GameObject& root) { BuildConveyor(root, 60); });
  platform::Templates::Register(kBatteryPath, BuildBattery);
  platform::Templates::Register("Interactables/BatteryFragment", BuildFragment);
  platform::Templates::Register(kBatteryBreakPath, BuildBatteryBreak);
  platform::Templates::Register(kBatteryBinPath, BuildBin);
  platform::Templates::Register(kBatteryUpgradePath, BuildUpgrade);
  platform::Templates::Register(kBatteryTablePath, BuildBatteryTable);
}

}  // namespace Brinehold::Skyvolt
