// LevelSpawner: builds the road when the game scene loads. Levels 1..totalCustomLevel are hand-made
// layouts ("Levels/Level_N": a template built from code, else the designers' layout file, see
// LevelLayout); past them a random layout of 1..totalCustomLevel-1 is
// played, and a missing layout falls back to a level generated from the counts below. Every road
// ends with the goal stage, the pillar rows (with the high-score marker) and the end trigger.
//
// Coordinates: the road runs along +z from the plane's start near z = 0; x = 0 is its centre line.
// Randomness comes from the engine's seeded source (platform::Random), so a seed fixes the level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/TypeKey.h"
#include "data/GameData.h"
#include "data/InteractObjectsData.h"
#include "data/LevelProgesstionData.h"
#include "data/eInteractObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

// One pillar row of the end-of-run stretch.
struct PillarInfo {
  int colorIdx = 0;   // the row's colour index; also sets the marker's height (colorIdx + 0.5 m)
  int health = 0;     // health of each pillar of the row
  int64_t cash = 0;   // cash each pillar of the row drops
};

class LevelSpawner : public platform::Component {
 public:
  platform::Handle<platform::GameObject> ground;            // plain ground under generated levels
  platform::Handle<platform::GameObject> objectsContainer;  // parent of every spawned object
  platform::Handle<platform::GameObject> scoreBoardObj;     // template of the high-score marker; may be empty
  platform::Handle<platform::GameObject> adNativeObj;       // template of the roadside ad board; may be empty
  float roadRadius = 2;             // metres: half-width used for side positions
  float roadLengthMin_p1 = 15, roadLengthMax_p1 = 20;  // not used by the generator
  int bulletSingleMin = 1, bulletSingleMax = 5;        // first-stretch count, first term
  int bulletTableMin = 1, bulletTableMax = 5;          // first-stretch count, second term
  float roadLengthMin_p2 = 15, roadLengthMax_p2 = 20;  // metres: length range of the table stretch
  int damageTableMin = 1, damageTableMax = 2;
  int damageTableMoveMin = 1, damageTableMoveMax = 2;
  int fireRateTableMin = 1, fireRateTableMax = 2;
  int fireRateTableMoveMin = 1, fireRateTableMoveMax = 2;
  int guardMin = 1, guardMax = 5;
  float guardHealthBase = 23;       // not used by the generator
  float droneTableHealth = 60;      // value given to the drone table
  int64_t guardCashBonusBase = 36;  // cash step of the guards
  std::vector<PillarInfo> pillars;  // one entry per pillar row
  int pillarColMax = 3;             // pillars per row
  int totalCustomLevel = 27;        // number of hand-made layouts

  // One object the spawner placed, for tools and tests (read its state through the handle).
  struct Spawned {
    std::string kind;                         // "DamageTable", "Guard", "Pillar", "AdNative", ...
    platform::Handle<platform::GameObject> object;
  };
  const std::vector<Spawned>& spawned() const { return spawned_; }

  // Initialize.
  void Start() override;
  // Chooses the level from the save and builds it.
  void Initialize();
  void LoadLevel(int lvIndex);
  void SpawnNewLevel();
  void SpawnPhase3(float fromZ, const InteractObjectsData& data);
  void SpawnNativeAd(float posZ);
  // n points (0, 0, z), from zMin + n * step down to zMin + step; step = zGap when zGap >= 0,
  // else (zMax - zMin) / (n + 2). The list is cleared first.
  void GeneratePositionData(int objTotal, float zMin, float zMax, std::vector<glm::vec3>& positions, float zGap);
  // Removes a uniformly drawn point from the list and returns it ((0, 0, 0) for an empty list).
  glm::vec3 PickPosition(std::vector<glm::vec3>& positions);

  // A copy of the kind's template under the container at `position`; its T, or null (logged).
  template <class T>
  T* SpawnObject(const InteractObjectsData& data, const glm::vec3& position, eInteractObject type) {
    return AsComponent<T>(SpawnNamed(data, position, type, Zelk::TypeKey::Name<T>()), Zelk::TypeKey::Name<T>());
  }
  // `count` copies at points picked from the list: left-right pairs when opposite; on the centre
  // line when center; otherwise centre or a side by two coin flips.
  template <class T>
  void SpawnObject(const InteractObjectsData& data, int count, std::vector<glm::vec3>& positions, bool opposite,
                   bool center, eInteractObject type) {
    SpawnMany(data, count, positions, opposite, center, type, Zelk::TypeKey::Name<T>());
  }
  // The drone offer: when level `currentLevel` shows the offer of `progressionType`, a T 10 m ahead
  // of posZ with `health`, and posZ moves on 15 m.
  template <class T>
  void SpawnOfferObject(const InteractObjectsData& data, ProgesstionType progressionType, int currentLevel,
                        eInteractObject type, float& posZ, float health);
  // Conveyors are laid out by hand; nothing to do.
  void LoadConveyor(const InteractObjectsData& data, float fromZ) {}

 private:
  platform::GameObject* SpawnNamed(const InteractObjectsData& data, const glm::vec3& position, eInteractObject type,
                                   std::string_view className);
  void SpawnMany(const InteractObjectsData& data, int count, std::vector<glm::vec3>& positions, bool opposite,
                 bool center, eInteractObject type, std::string_view className);
  // Whether the kind has a template; logs the missing-template line when not.
  static bool HasTemplate(const InteractObjectsData& data, eInteractObject type, std::string_view className);
  // x of a side-or-centre placement: centre with one chance in two, else either side.
  float RandomLane();
  // Uniform integer in [a, b], both ends included.
  static int RandInclusive(int a, int b);
  template <class T>
  static T* AsComponent(platform::GameObject* object, std::string_view className);
  static void LogMissingComponent(std::string_view className);

  std::vector<Spawned> spawned_;
};

template <class T>
T* LevelSpawner::AsComponent(platform::GameObject* object, std::string_view className) {
  if (!object) return nullptr;
  T* component = object->GetComponent<T>();
  if (!component) LogMissingComponent(className);
  return component;
}

template <class T>
void LevelSpawner::SpawnOfferObject(const InteractObjectsData& data, ProgesstionType progressionType, int currentLevel,
                                    eInteractObject type, float& posZ, float health) {
  const GameData* game = GameData::Ins();
  if (!game || !game->levelProgesstionData.IsLevelShowOffer(currentLevel, progressionType)) return;
  T* offer = SpawnObject<T>(data, glm::vec3(0, 0, posZ + 10), type);
  if (!offer) return;
  offer->SetHealth(health);
  posZ += 15;
}

}  // namespace Brinehold::Skyvolt
