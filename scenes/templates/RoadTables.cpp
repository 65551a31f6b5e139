// Upgrade tables: a frame with a green board (value 0 or more) and a red board (below 0), the value
// in big 3D text above the step, a caption naming the stat and an emblem per kind, so a player can
// tell a fire-rate board from a damage board at a glance. Taking a table folds the shown board and
// lights a burst of its colour.
#include <string>

#include "gameplay/HitFlash.h"
#include "gameplay/MoveHorizontal.h"
#include "gameplay/interactables/ATableCollectable.h"
#include "gameplay/interactables/DamageTable.h"
#include "gameplay/interactables/DoubleModelTable.h"
#include "gameplay/interactables/DroneTable.h"
#include "gameplay/interactables/FireRangeTable.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/TableGroup.h"
#include "gameplay/interactables/YearTable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace Brinehold::Skyvolt {

namespace {

using platform::Color;
using platform::GameObject;
using platform::ModelBuilder;
using platform::PrimitiveShape;
using glm::vec3;

// The frame, boards, texts' backing, trigger box and shadow all derive from these two sizes, but
// the offsets in the table group are fixed numbers and must be changed by hand.
constexpr float kBoardWidth = 2.4f;   // metres: a table covers a bit more than one lane
constexpr float kBoardHeight = 2.6f;
const Color kGreen = Color::Hex(0x2ecc71);
const Color kRed = Color::Hex(0xe74c3c);
const Color kFrame = Color::Hex(0x34495e);

// Adds a text object at a position local to the parent. The wording is left to the caller, who
// either sets it on the returned reference or keeps its address for the table to use.
platform::TextMesh& Text(GameObject& parent, const char* name, vec3 at, float size, Color color = Color::White()) {
  GameObject* o = GameObject::Create(name, &parent.transform());
  o->transform().SetLocalPosition(at);
  auto& text = o->AddComponent<platform::TextMesh>();
  text.characterSize = size;
  text.color = color;
  return text;
}

// The look's own origin stays at the foot of the board, and only the panel inside is raised by
// half its height. Turning or scaling the look therefore pivots at the road and not at the board's
// middle. The alpha of 0.85 leaves the panel slightly see-through.
GameObject& Look(GameObject& root, const char* name, Color color) {
  GameObject* look = GameObject::Create(name, &root.transform());
  ModelBuilder b(look->transform());
  b.Part("Board", PrimitiveShape::Box, vec3(0, kBoardHeight * 0.5f, 0), vec3(kBoardWidth, kBoardHeight, 0.12f),
         Color(color.r, color.g, color.b, 0.85f));
  return *look;
}

// Taken: the board bursts into sparks of its colour (they play when the burst is switched on).
GameObject& Burst(GameObject& root, const char* name, Color color) {
  GameObject* burst = GameObject::Create(name, &root.transform());
  // In the middle of the board and 0.3 toward the approaching player, so the sparks start in front
  // of the panel.
  burst->transform().SetLocalPosition(vec3(0, kBoardHeight * 0.5f, -0.3f));
  auto& sparks = burst->AddComponent<platform::ParticleSystem>();
  sparks.burstCount = 48;
  sparks.startLifetime = 0.6f;
  sparks.startSpeedMin = 3;
  sparks.startSpeedMax = 8;
  sparks.startSize = 0.45f;
  sparks.gravity = 6;
  // Starting 30 percent toward white makes the sparks stand out against a board of the same
  // colour. They then fade to the pure colour at zero alpha and don't pop out of sight.
  sparks.startColor = Color::Lerp(color, Color::White(), 0.3f);
  sparks.endColor = color.WithAlpha(0);
  burst->SetActive(false);
  return *burst;
}

// The frame, both looks, the value text and the box every table shares.
template <class T>
T& Board(GameObject& root, const char* caption, float value) {
  root.SetLayer(kLayerRoad);
  auto& box = root.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.center = vec3(0, kBoardHeight * 0.5f, 0);
  // The trigger covers the panel's full face but is 0.5 deep against the panel's 0.12, so contact
  // begins shortly before the plane touches the board.
  box.size = vec3(kBoardWidth, kBoardHeight, 0.5f);
  ModelBuilder frame(root.transform());
  // The extra 0.08 is half the post's width, which puts the post's inner edge exactly at the
  // board's edge, 1.2. The top beam adds 0.32, two post widths, to span both posts.
  frame.Part("PostLeft", PrimitiveShape::Box, vec3(-kBoardWidth * 0.5f - 0.08f, kBoardHeight * 0.5f, 0),
             vec3(0.16f, kBoardHeight + 0.2f, 0.2f), kFrame);
  frame.Part("PostRight", PrimitiveShape::Box, vec3(kBoardWidth * 0.5f + 0.08f, kBoardHeight * 0.5f, 0),
             vec3(0.16f, kBoardHeight + 0.2f, 0.2f), kFrame);
  frame.Part("Top", PrimitiveShape::Box, vec3(0, kBoardHeight + 0.1f, 0), vec3(kBoardWidth + 0.32f, 0.16f, 0.2f),
             kFrame);
  // Any T used here must offer the two looks, the two bursts, healthText and health under exactly
  // these names. A missing one shows up at compile time.
  T& table = root.AddComponent<T>();
  root.AddComponent<HitFlash>();
  root.AddComponent<platform::BlobShadow>().size = glm::vec2(kBoardWidth + 0.8f, 1.2f);
  // Both colours are built for every table whatever its starting value, because tables start on
  // either side of zero: damage at 5, fire rate at -3.
  table.greenTable = &Look(root, "GreenTable", kGreen);
  table.redTable = &Look(root, "RedTable", kRed);
  table.greenVfx = &Burst(root, "GreenVfx", kGreen);
  table.redVfx = &Burst(root, "RedVfx", kRed);
  // The texts stand at z -0.2, clear of the panel's face at -0.06 and the posts' at -0.1. From the
  // top the order is caption 2.4, value 1.75, emblem 1.15, step 0.7, so a larger text or emblem
  // can run into its neighbour. The table gets a pointer to the value text but not to the caption,
  // which is set once.
  table.healthText = &Text(root, "Value", vec3(0, 1.75f, -0.2f), 0.9f);
  Text(root, "Caption", vec3(0, 2.4f, -0.2f), 0.3f).text = caption;
  table.health = value;
  return table;
}

// A value table: the board, its step below the value.
template <class T>
T& ValueBoard(GameObject& root, const char* caption, float value, float step) {
  // Board has to run first, since it creates the table component that the step and its text are
  // stored in.
  T& table = Board<T>(root, caption, value);
  table.damageCollected = step;
  table.damageCollectedTxt = &Text(root, "Step", vec3(0, 0.7f, -0.2f), 0.4f, Color(1, 1, 1, 0.9f));
  return table;
}

// Hung on the root and not on a look, so the emblem stays visible whichever colour is shown.
void Emblem(GameObject& root, const char* name, PrimitiveShape shape, vec3 size, Color color, vec3 euler = vec3(0)) {
  ModelBuilder b(root.transform());
  b.Part(name, shape, vec3(0, 1.15f, -0.12f), size, color, euler);
}

// With limits of 2 to each side, a board 2.4 wide sweeps from x -3.2 to 3.2.
void Moving(GameObject& root) {
  auto& mover = root.AddComponent<MoveHorizontal>();
  mover.leftX = -2.0f;
  mover.rightX = 2.0f;
}

}  // namespace

void RegisterRoadTableTemplates() {
  using platform::Templates;
  Templates::Register(kDamageTablePath, [](GameObject& root) {
    ValueBoard<DamageTable>(root, "DAMAGE", 5, 1);
    // The half turn about z stands the cone on its tip, so it reads as a blade pointing down.
    Emblem(root, "Blade", PrimitiveShape::Cone, vec3(0.3f, 0.5f, 0.3f), Color::Hex(0xf1c40f), vec3(0, 0, 180));
  });
  Templates::Register(kDamageTableMoveablePath, [](GameObject& root) {
    // Starts on the red side; three steps of 2 take -5 to 1, past zero. The single damage table
    // above starts green at 5.
    ValueBoard<DamageTableMoveable>(root, "DAMAGE", -5, 2);
    Emblem(root, "Blade", PrimitiveShape::Cone, vec3(0.3f, 0.5f, 0.3f), Color::Hex(0xf1c40f), vec3(0, 0, 180));
    Moving(root);
  });
  Templates::Register(kFireRateTablePath, [](GameObject& root) {
    ValueBoard<FireRateTable>(root, "FIRE RATE", -3, 1);
    Emblem(root, "Bullets", PrimitiveShape::Cylinder, vec3(0.2f, 0.5f, 0.2f), Color::Hex(0xecf0f1));
  });
  Templates::Register(kFireRateTableMoveablePath, [](GameObject& root) {
    ValueBoard<FireRateTableMoveable>(root, "FIRE RATE", 2, 1);
    Emblem(root, "Bullets", PrimitiveShape::Cylinder, vec3(0.2f, 0.5f, 0.2f), Color::Hex(0xecf0f1));
    Moving(root);
  });
  Templates::Register(kFireRangeTablePath, [](GameObject& root) {
    ValueBoard<FireRangeTable>(root, "RANGE", -10, 2);
    Emblem(root, "Scope", PrimitiveShape::Sphere, vec3(0.45f, 0.45f, 0.1f), Color::Hex(0x3498db));
  });
  Templates::Register(kYearTablePath, [](GameObject& root) {
    ValueBoard<YearTable>(root, "YEARS", 5, 1);
    Emblem(root, "Hourglass", PrimitiveShape::Cone, vec3(0.35f, 0.45f, 0.35f), Color::Hex(0xe67e22));
  });
  Templates::Register(kDayTablePath, [](GameObject& root) {
    ValueBoard<DayTable>(root, "DAYS", 100, 30);
    Emblem(root, "Sun", PrimitiveShape::Sphere, vec3(0.4f), Color::Hex(0xf39c12));
  });
  Templates::Register(kMonthTablePath, [](GameObject& root) {
    ValueBoard<MonthTable>(root, "MONTHS", 3, 1);
    Emblem(root, "Moon", PrimitiveShape::Sphere, vec3(0.4f), Color::Hex(0xbdc3c7));
  });
  Templates::Register(kMoneyTablePath, [](GameObject& root) {
    auto& table = ValueBoard<MoneyTable>(root, "CASH", 50, 10);
    // Note and coin share one object, so the table can handle the whole icon through a single
    // pointer.
    GameObject* icon = GameObject::Create("MoneyIcon", &root.transform());
    ModelBuilder b(icon->transform());
    b.Part("Note", PrimitiveShape::Box, vec3(0, 1.15f, -0.12f), vec3(0.7f, 0.35f, 0.05f), Color::Hex(0x27ae60));
    b.Part("Coin", PrimitiveShape::Cylinder, vec3(0, 1.15f, -0.16f), vec3(0.22f, 0.04f, 0.22f), Color::Yellow(),
           vec3(90, 0, 0));
    table.moneyIcon = icon;
  });
  Templates::Register(kDoubleModelTablePath, [](GameObject& root) {
    // Uses Board directly because this table has no step, so no step value or step text is set up.
    auto& table = Board<DoubleModelTable>(root, "DOUBLE", 1);
    // The text has to be written before the pointer is cleared. Clearing it only takes the text
    // out of the table's reach; the object itself remains under the root and stays visible.
    table.healthText->text = "x2";
    table.healthText = nullptr;  // the board always reads "x2"
    Emblem(root, "PlaneLeft", PrimitiveShape::Cone, vec3(0.25f, 0.5f, 0.25f), Color::White(), vec3(-90, 0, 0));
  });
  Templates::Register(kDroneTablePath, [](GameObject& root) {
    // The 60 is stored as the table's value but doesn't appear on the board, whose text is fixed.
    auto& table = Board<DroneTable>(root, "DRONE", 60);
    table.healthText->text = "+1";
    table.healthText = nullptr;  // the board always reads "+1" drone
    ModelBuilder b(root.transform());
    b.Part("DroneBody", PrimitiveShape::Box, vec3(0, 1.15f, -0.14f), vec3(0.5f, 0.15f, 0.1f), Color::Hex(0x95a5a6));
    for (int i = 0; i < 4; ++i) {
      // Odd and even pick the side, the first and second pair the row. Rotor 0 is at (-0.35,
      // 1.33), rotor 1 at (0.35, 1.33), and 2 and 3 sit below them at 0.97.
      const float x = (i % 2 == 0 ? -0.35f : 0.35f);
      const float y = 1.15f + (i < 2 ? 0.18f : -0.18f);
      b.Part("Rotor" + std::to_string(i), PrimitiveShape::Cylinder, vec3(x, y, -0.16f), vec3(0.3f, 0.02f, 0.3f),
             Color::Hex(0x2c3e50), vec3(90, 0, 0));
    }
  });
  Templates::Register(kTableGroupPath, [](GameObject& root) {
    // Two boards side by side: only the first one flown through counts.
    root.SetLayer(kLayerRoad);
    root.AddComponent<TableGroup>();
    auto& box = root.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    // Set at z 0.6, behind the boards' own boxes, which end at 0.25.
    box.center = vec3(0, 0.1f, 0.6f);
    box.size = vec3(0.2f, 0.2f, 0.2f);  // a marker only: the boards take the contacts
    GameObject* left = GameObject::Create("FireRateTable", &root.transform());
    // At 1.35 to either side the inner posts, reaching 1.36 from each board's centre, just meet in
    // the middle and leave no gap to fly through.
    left->transform().SetLocalPosition(vec3(-1.35f, 0, 0));
    // Built in place and not from the registered fire-rate template, so it has its own starting
    // value of 2 and no emblem. Changes to the single table's numbers don't reach this one.
    ValueBoard<FireRateTable>(*left, "FIRE RATE", 2, 1);
    GameObject* right = GameObject::Create("DamageTable", &root.transform());
    right->transform().SetLocalPosition(vec3(1.35f, 0, 0));
    ValueBoard<DamageTable>(*right, "DAMAGE", 3, 1);
  });
}

}  // namespace Brinehold::Skyvolt
