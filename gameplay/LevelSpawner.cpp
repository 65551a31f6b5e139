// How the road is laid out (z along the road, metres):
//
//   3 .. zMax           first stretch, left empty: it only fixes where the rest begins
//   zMax + 14           start of the table stretch (15 m later when a drone table stands first)
//   z .. z + len        tables and guards on evenly spaced points, each point used once
//   z + len + 1         goal stage
//   + 3, then 10 m/row  pillar rows, the high-score marker beside the stored row
//   3 per row + 165     end trigger
//
// Every random draw goes through platform::Random in a fixed order (counts, length, then the
// placements one by one), so the same seed and level always give the same road.
#include "gameplay/LevelSpawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Logs.h"
#include "gameplay/EndTrigger.h"
#include "gameplay/GoalStage.h"
#include "gameplay/LevelLayout.h"
#include "gameplay/LevelStats.h"
#include "gameplay/interactables/ADefender.h"
#include "gameplay/interactables/DamageTable.h"
#include "gameplay/interactables/DroneTable.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/Pillar.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/resources/Templates.h"

namespace Brinehold::Skyvolt {

namespace {
uint64_t NonNegative(int64_t cash) { return cash > 0 ? static_cast<uint64_t>(cash) : 0; }

// What GetComponentInChildren<T>(true) finds (objects parents first, each object's components in
// order), without the remembered answer it leaves on every object it asks: on a road just built,
// every object would allocate a note for a search done once.
template <class T>
T* FirstInTree(const platform::GameObject& object) {
  T* found = nullptr;
  object.ForEachComponent([&found](platform::Component& c) {
    if (!found) found = dynamic_cast<T*>(&c);
  });
  const platform::Transform& t = object.transform();
  for (size_t i = 0; !found && i < t.childCount(); ++i) found = FirstInTree<T>(t.GetChild(i)->gameObject());
  return found;
}
}  // namespace

void LevelSpawner::Start() { Initialize(); }

void LevelSpawner::Initialize() {
  const int level = Zelk::UserData::CurrentLevel();
  if (level > totalCustomLevel)
    // The last layout is never drawn this way.
    LoadLevel(RandInclusive(1, totalCustomLevel - 1));
  else
    LoadLevel(level);
}

void LevelSpawner::LoadLevel(int lvIndex) {
  const std::string name = "Level_" + std::to_string(lvIndex);
  platform::Transform* container = objectsContainer ? &objectsContainer->transform() : nullptr;
  platform::GameObject* layout = nullptr;
  std::vector<LevelLayout::Placed> fromFile;
  if (!container || container->childCount() == 0) {
    // A layout built from code (a template) comes first; otherwise the designers' layout file.
    bool ownsRoad = false;
    if (platform::GameObject* prefab = platform::Templates::Load("Levels/" + name)) {
      layout = platform::Object::Instantiate(*prefab, container);
      ownsRoad = true;  // a layout built from code brings its own road
    } else {
      layout = LevelLayout::LoadAndBuild(lvIndex, container, &fromFile);
    }
    if (!layout) {
      Zelk::Logs::LogError(name + " not found! Use random level.");
      if (ground) ground->SetActive(true);
      SpawnNewLevel();
      return;
    }
    // A level file lists what stands on the road, not the road: it plays on the plain ground.
    if (ground) ground->SetActive(!ownsRoad);
  } else {
    layout = &container->GetChild(0)->gameObject();
    if (ground) ground->SetActive(false);
  }
  spawned_.push_back({name, layout});
  for (const auto& placed : fromFile) spawned_.push_back({placed.kind, placed.object});

  GoalStage* goal = FirstInTree<GoalStage>(*layout);
  if (!goal) {
    Zelk::Logs::LogError("GoalStage not found in " + name);
    return;
  }
  // A layout with its own pillars keeps them and gets nothing more.
  if (FirstInTree<Pillar>(*layout)) return;
  const GameData* game = GameData::Ins();
  if (!game) return;
  SpawnPhase3(goal->transform().position().z + 3, game->ObjectsData);
}

void LevelSpawner::SpawnNewLevel() {
  const GameData* game = GameData::Ins();
  if (!game) return;  // the catalogue logged why
  const InteractObjectsData& data = game->ObjectsData;

  int level = Zelk::UserData::CurrentLevel();
  if (level > totalCustomLevel) level -= totalCustomLevel;

  int firstStretch = 0;
  if (level <= 5)
    firstStretch = std::min(level + 2, bulletSingleMax) + std::min(level + 1, bulletTableMax);
  else
    firstStretch = RandInclusive(bulletSingleMin, bulletSingleMax) + RandInclusive(bulletTableMin, bulletTableMax);
  const float zMax = static_cast<float>((firstStretch + 2) * 8 + 3);

  const int damageTables = RandInclusive(damageTableMin, damageTableMax);
  const int damageTablesMoving = RandInclusive(damageTableMoveMin, damageTableMoveMax);
  const int fireRateTables = RandInclusive(fireRateTableMin, fireRateTableMax);
  const int fireRateTablesMoving = RandInclusive(fireRateTableMoveMin, fireRateTableMoveMax);
  const int guards = RandInclusive(guardMin, guardMax);
  const float length = platform::Random::Range(roadLengthMin_p2, roadLengthMax_p2);

  float z = zMax + 1 + 13;
  SpawnOfferObject<DroneTable>(data, ProgesstionType::Drone, level, eInteractObject::Drone, z, droneTableHealth);
  SpawnNativeAd(z + 5);

  std::vector<glm::vec3> positions;
  GeneratePositionData(damageTables + damageTablesMoving + fireRateTables + fireRateTablesMoving + guards, z,
                       z + length, positions, -1);
  if (damageTableMax > 0)
    SpawnObject<DamageTable>(data, damageTables, positions, false, false, eInteractObject::DamageTable);
  if (damageTableMoveMax > 0)
    SpawnObject<DamageTableMoveable>(data, damageTablesMoving, positions, false, false,
                                     eInteractObject::DamageTableMoveable);
  if (fireRateTableMax > 0)
    SpawnObject<FireRateTable>(data, fireRateTables, positions, false, false, eInteractObject::FireRateTable);
  if (fireRateTableMoveMax > 0)
    SpawnObject<FireRateTableMoveable>(data, fireRateTablesMoving, positions, false, false,
                                       eInteractObject::FireRateTableMoveable);

  if (guardMax > 0 && HasTemplate(data, eInteractObject::Guard, "Guard")) {
    for (int i = 0; i < guards; ++i) {
      const glm::vec3 point = PickPosition(positions);
      const float x = RandomLane();
      auto* guard = AsComponent<ADefender>(SpawnNamed(data, {x, point.y, point.z}, eInteractObject::Guard, "Guard"),
                                           "Guard");
      if (!guard) continue;
      const int64_t steps = static_cast<int64_t>(std::trunc(i * 0.7));
      guard->SetCashBonus(NonNegative(guardCashBonusBase + guardCashBonusBase * steps));
      guard->SetHealth(110.0f * static_cast<float>(RandInclusive(1, 2)));
    }
  }

  SpawnObject<GoalStage>(data, glm::vec3(0, 0, z + length + 1), eInteractObject::GoalStage);
  SpawnPhase3(z + length + 1 + 3, data);
}

void LevelSpawner::SpawnPhase3(float fromZ, const InteractObjectsData& data) {
  LevelStats* stats = LevelStats::Instance();
  const int highScore = Zelk::UserData::GetHighScore();
  const int rows = static_cast<int>(pillars.size());
  // One line for a missing pillar template, not one per pillar; the rows' markers still stand.
  const bool pillarTemplate = rows > 0 && HasTemplate(data, eInteractObject::Pillar, "Pillar");
  for (int i = 0; i < rows; ++i) {
    const PillarInfo& row = pillars[i];
    const float rowZ = fromZ + 10.0f * static_cast<float>(i);
    for (int j = 0; j < pillarColMax && pillarTemplate; ++j) {
      const float x = (roadRadius + 0.5f - 0.2f) * static_cast<float>(j - 1);
      Pillar* pillar = SpawnObject<Pillar>(data, glm::vec3(x, 0, rowZ), eInteractObject::Pillar);
      if (!pillar) continue;
      pillar->customData = false;
      pillar->SetHealth(static_cast<float>(row.health));
      pillar->SetCashBonus(NonNegative(row.cash));
      pillar->Preload(i == rows - 1);
      pillar->GetRowIndex(i);
    }
    const glm::vec3 marker(-4.2f, static_cast<float>(row.colorIdx) + 0.5f, rowZ);
    if (stats) stats->AddHighScorePos(marker);
    if (i == highScore && scoreBoardObj) {
      platform::Transform* container = objectsContainer ? &objectsContainer->transform() : nullptr;
      platform::GameObject* board = platform::Object::Instantiate(*scoreBoardObj, container);
      if (board) {
        board->transform().SetPosition(marker);
        spawned_.push_back({"ScoreBoard", board});
        if (stats) stats->AddHighScoreCtrl(board, container ? &container->gameObject() : nullptr);
      }
    }
  }
  SpawnObject<EndTrigger>(data, glm::vec3(0, 0, 3.0f * static_cast<float>(rows) + fromZ + 165), eInteractObject::EndTrigger);
}

void LevelSpawner::SpawnNativeAd(float posZ) {
  if (!adNativeObj) return;
  platform::GameObject* board = platform::Object::Instantiate(*adNativeObj, &transform());
  if (!board) return;
  const float height = adNativeObj->transform().position().y;
  board->transform().SetPosition({roadRadius * -3 + 1.5f, height, posZ});
  spawned_.push_back({"AdNative", board});
}

void LevelSpawner::GeneratePositionData(int objTotal, float zMin, float zMax, std::vector<glm::vec3>& positions,
                                        float zGap) {
  positions.clear();
  const float step = zGap >= 0 ? zGap : (zMax - zMin) / static_cast<float>(objTotal + 2);
  for (int k = objTotal; k >= 1; --k) positions.emplace_back(0, 0, zMin + step * static_cast<float>(k));
}

glm::vec3 LevelSpawner::PickPosition(std::vector<glm::vec3>& positions) {
  if (positions.empty()) {
    // More objects than points: a designer set counts the list was not made for.
    Zelk::Logs::LogError("[LevelSpawner] No free position left on the road");
    return glm::vec3(0);
  }
  const int index = platform::Random::Range(0, static_cast<int>(positions.size()));
  const glm::vec3 point = positions[static_cast<size_t>(index)];
  positions.erase(positions.begin() + index);
  return point;
}

platform::GameObject* LevelSpawner::SpawnNamed(const InteractObjectsData& data, const glm::vec3& position,
                                               eInteractObject type, std::string_view className) {
  const std::optional<std::string> path = data.GetObject(type);
  platform::GameObject* prefab = path ? platform::Templates::Load(*path) : nullptr;
  if (!prefab) {
    Zelk::Logs::LogError("Prefab typeof " + std::string(className) + " is not set in InteractObjectsData");
    return nullptr;
  }
  platform::Transform* container = objectsContainer ? &objectsContainer->transform() : nullptr;
  platform::GameObject* copy = platform::Object::Instantiate(*prefab, container);
  if (!copy) return nullptr;
  copy->transform().SetPosition(position);
  spawned_.push_back({std::string(className), copy});
  return copy;
}

bool LevelSpawner::HasTemplate(const InteractObjectsData& data, eInteractObject type, std::string_view className) {
  const std::optional<std::string> path = data.GetObject(type);
  if (path && platform::Templates::Load(*path)) return true;
  Zelk::Logs::LogError("Prefab typeof " + std::string(className) + " is not set in InteractObjectsData");
  return false;
}

void LevelSpawner::SpawnMany(const InteractObjectsData& data, int count, std::vector<glm::vec3>& positions,
                             bool opposite, bool center, eInteractObject type, std::string_view className) {
  if (!HasTemplate(data, type, className)) return;
  glm::vec3 last(0);
  for (int i = 0; i < count; ++i) {
    glm::vec3 at;
    if (!opposite) {
      const glm::vec3 point = PickPosition(positions);
      at = {center ? point.x : RandomLane(), point.y, point.z};
    } else if (i % 2 == 0) {
      last = PickPosition(positions);
      at = {-roadRadius, last.y, last.z};
    } else {
      at = {roadRadius, last.y, last.z};
    }
    SpawnNamed(data, at, type, className);
  }
}

float LevelSpawner::RandomLane() {
  if (platform::Random::Range(0, 100) >= 50) return 0;
  return platform::Random::Range(0, 100) < 50 ? -roadRadius : roadRadius;
}

int LevelSpawner::RandInclusive(int a, int b) { return platform::Random::Range(a, b + 1); }

void LevelSpawner::LogMissingComponent(std::string_view className) {
  Zelk::Logs::LogError("Prefab typeof " + std::string(className) + " has no " + std::string(className) + " component");
}

}  // namespace Brinehold::Skyvolt
