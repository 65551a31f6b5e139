// A small world for the road's tests: an engine with physics, tweens and recorded audio, an empty
// save, and a catalogue whose road kinds point at "RoadTest/<Kind>" templates (a box trigger and the
// object's component, value texts where the object shows one). Level 4 shows the drone table.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EndTrigger.h"
#include "gameplay/GoalStage.h"
#include "gameplay/LevelSpawner.h"
#include "gameplay/LevelStats.h"
#include "gameplay/SFX.h"
#include "gameplay/interactables/AAttackerContinuous.h"
#include "gameplay/interactables/ACollector.h"
#include "gameplay/interactables/ADefender.h"
#include "gameplay/interactables/ATableCollectable.h"
#include "gameplay/interactables/Cash.h"
#include "gameplay/interactables/DamageTable.h"
#include "gameplay/interactables/DoubleModelTable.h"
#include "gameplay/interactables/DroneTable.h"
#include "gameplay/interactables/FireRangeTable.h"
#include "gameplay/interactables/FireRateTable.h"
#include "gameplay/interactables/Pillar.h"
#include "gameplay/interactables/TableGroup.h"
#include "gameplay/interactables/GateGroup.h"
#include "gameplay/interactables/YearTable.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Templates.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"

namespace road_test {

using namespace Brinehold::Skyvolt;

// A collector that writes down what it is given.
class RecordingCollector : public ACollector {
 public:
  std::vector<std::string> calls;  // "Damage 5", "FireRate -1", "Double", "EndGame 1" ...
  float total = 0;                 // sum of every value collected (not cash)

  // The calls that carry a value go through Note, which logs and sums them. CollectDouble and
  // EndGame have no amount, so they only add a line and leave `total` alone.
  void CollectDamage(float v) override { Note("Damage", v); }
  void CollectFireRate(float v) override { Note("FireRate", v); }
  void CollectFireRange(float v) override { Note("FireRange", v); }
  void CollectYear(float v) override { Note("Year", v); }
  void CollectDouble() override { calls.push_back("Double"); }
  void EndGame(bool win) override { calls.push_back(win ? "EndGame 1" : "EndGame 0"); }

 private:
  // Default stream formatting drops trailing zeros, so 5.0f is logged as "Damage 5" and 2.5f as
  // "Damage 2.5". Expected strings in tests must be written that way.
  void Note(const char* what, float v) {
    total += v;
    std::ostringstream line;
    line << what << " " << v;
    calls.push_back(line.str());
  }
};

// The box trigger every road object stands in.
inline platform::BoxCollider& AddTrigger(platform::GameObject& o, glm::vec3 size = glm::vec3(1)) {
  auto& box = o.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  return box;
}

// Puts the text on a child of its own, so the parent's components stay as they are, and returns
// the TextMesh for the object's text field.
inline platform::TextMesh* AddText(platform::GameObject& parent, const char* name) {
  auto* o = platform::GameObject::Create(name, &parent.transform());
  return &o->AddComponent<platform::TextMesh>();
}

// Gives a table what its kinds have in common: a wide, thin trigger, a value text and the green
// and red bodies. It returns the component so that the registration can set the starting health in
// the same expression, and a kind that sets none keeps its own default.
template <class T>
T& AddTable(platform::GameObject& root) {
  AddTrigger(root, glm::vec3(3, 3, 0.5f));
  auto& table = root.AddComponent<T>();
  table.healthText = AddText(root, "Value");
  table.greenTable = platform::GameObject::Create("Green", &root.transform());
  table.redTable = platform::GameObject::Create("Red", &root.transform());
  return table;
}

// The Guard and Pillar builders load "RoadTest/Cash" by name, so that template has to be
// registered by the time they run. It therefore comes first.
inline void RegisterRoadTestTemplates() {
  using platform::GameObject;
  using platform::Templates;
  Templates::Register("RoadTest/Cash", [](GameObject& root) {
    AddTrigger(root);
    auto& cash = root.AddComponent<Cash>();
    cash.cashObj = GameObject::Create("Note", &root.transform());
  });
  Templates::Register("RoadTest/DamageTable", [](GameObject& root) { AddTable<DamageTable>(root).health = 5; });
  Templates::Register("RoadTest/DamageTableMoveable",
                      [](GameObject& root) { AddTable<DamageTableMoveable>(root).health = 5; });
  // The one table here that starts below zero, so a test gets a negative value without having to
  // set it.
  Templates::Register("RoadTest/FireRateTable", [](GameObject& root) { AddTable<FireRateTable>(root).health = -3; });
  Templates::Register("RoadTest/FireRateTableMoveable",
                      [](GameObject& root) { AddTable<FireRateTableMoveable>(root).health = 2; });
  // No health is set here, unlike the tables above, so the component's own default stands.
  Templates::Register("RoadTest/DroneTable", [](GameObject& root) { AddTable<DroneTable>(root); });
  Templates::Register("RoadTest/Guard", [](GameObject& root) {
    AddTrigger(root);
    // ADefender is used directly as the guard, with the cash template as its cashModel.
    root.AddComponent<ADefender>().cashModel = Templates::Load("RoadTest/Cash");
  });
  // The goal and the end trigger are 8 wide against the tables' 3, so a collector well off the
  // centre line still touches them.
  Templates::Register("RoadTest/GoalStage", [](GameObject& root) {
    AddTrigger(root, glm::vec3(8, 4, 1));
    root.AddComponent<GoalStage>();
  });
  Templates::Register("RoadTest/EndTrigger", [](GameObject& root) {
    AddTrigger(root, glm::vec3(8, 4, 1));
    root.AddComponent<EndTrigger>();
  });
  Templates::Register("RoadTest/Pillar", [](GameObject& root) {
    AddTrigger(root, glm::vec3(1.5f, 4, 1));
    auto& pillar = root.AddComponent<Pillar>();
    pillar.healthText = AddText(root, "Health");
    pillar.cashModel = Templates::Load("RoadTest/Cash");
  });
  // Has neither a trigger nor a row in RoadTestCatalogue, so it can be reached only by its
  // template path.
  Templates::Register("RoadTest/ScoreBoard", [](GameObject& root) { root.SetName("ScoreBoard"); });
}

// Builds one row per road kind, each pointing at a template path, plus the progression entry for
// level 4. The paths must match the names in RegisterRoadTestTemplates letter for letter.
inline std::unique_ptr<GameData> RoadTestCatalogue() {
  auto game = std::make_unique<GameData>();
  // A new road kind needs an entry here as well as a template. With only the template, Place can
  // still copy it by name, but a lookup by type through this catalogue finds no row.
  const std::pair<eInteractObject, const char*> kinds[] = {
      {eInteractObject::Cash, "RoadTest/Cash"},
      {eInteractObject::DamageTable, "RoadTest/DamageTable"},
      {eInteractObject::DamageTableMoveable, "RoadTest/DamageTableMoveable"},
      {eInteractObject::FireRateTable, "RoadTest/FireRateTable"},
      {eInteractObject::FireRateTableMoveable, "RoadTest/FireRateTableMoveable"},
      {eInteractObject::Drone, "RoadTest/DroneTable"},
      {eInteractObject::Guard, "RoadTest/Guard"},
      {eInteractObject::GoalStage, "RoadTest/GoalStage"},
      {eInteractObject::EndTrigger, "RoadTest/EndTrigger"},
      {eInteractObject::Pillar, "RoadTest/Pillar"},
  };
  for (const auto& [type, path] : kinds) {
    InteractObjectGroupData row;
    row.type = type;
    row.Data = path;
    game->ObjectsData.Datas.push_back(row);
  }
  // The only progression entry. It ties the Drone type to level 4, and the other levels have none.
  LevelCustomData drone;
  drone.level = 4;
  drone.type = ProgesstionType::Drone;
  game->levelProgesstionData.data.push_back(drone);
  return game;
}

class RoadTestWorld : public ::testing::Test {
 protected:
  // Puts the static state, meaning the save, the settings, the random seed, the templates and the
  // catalogue, into a known condition before the systems are added and before a test creates
  // objects.
  void SetUp() override {
    auto memory = std::make_unique<platform::MemoryStore>();
    // Taken before the move, because `memory` is null afterwards. The store can be used until
    // TearDown installs a null one.
    store = memory.get();
    platform::Prefs::Install(std::move(memory));
    Zelk::Core::Data::PersistenceSettings::Reset();
    // A fixed seed makes random choices come out the same on each run. Another seed, or an
    // additional random draw before a test's own, can change what that test sees.
    platform::Random::InitState(7);
    RegisterRoadTestTemplates();
    GameData::SetInstance(RoadTestCatalogue());
    physics = &engine.AddSystem<platform::PhysicsWorld>();
    engine.AddSystem<platform::TweenSystem>();
    audio = &engine.AddSystem<platform::AudioSystem>(false);
  }
  // Undoes the static parts of SetUp so that the next test does not inherit this catalogue or
  // save. The engine goes later, with the fixture itself.
  void TearDown() override {
    GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }

  // A copy of a RoadTest template at `position` (scene root), its T.
  template <class T>
  T* Place(const std::string& kind, glm::vec3 position = glm::vec3(0)) {
    // Place gives null when the template is not found, when the copy fails, or when the copy's
    // root has no T, so a test should check the pointer before using it.
    platform::GameObject* prefab = platform::Templates::Load("RoadTest/" + kind);
    if (!prefab) return nullptr;
    platform::GameObject* copy = platform::Object::Instantiate(*prefab, position, glm::quat(1, 0, 0, 0));
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  // A recording collector with its own box, at `position`.
  RecordingCollector& MakeCollector(glm::vec3 position = glm::vec3(0, 0, -10), const char* name = "Collector") {
    // The default spot at z -10 keeps the collector's unit box clear of objects placed at the
    // origin, so nothing is touched until a test moves it or calls Touch.
    auto* o = platform::GameObject::Create(name);
    o->transform().SetPosition(position);
    AddTrigger(*o);
    return o->AddComponent<RecordingCollector>();
  }

  // Touches `target` with `collector` the way the physics contact does.
  static void Touch(ACollector& collector, platform::Component& target) {
    // Calls InteractWith directly, with no frame or overlap needed, so the effect can be checked
    // on the next line. The target's collider must be on the same object as the component passed
    // in.
    collector.InteractWith(target.GetComponent<platform::Collider>());
  }

  // Hands out a copy, so a list taken earlier does not grow as further clips are played.
  std::vector<std::string> PlayedClips() const { return audio->nullBackend()->playedClips(); }

  void Frames(int n) { engine.StepFrames(n); }
  void Seconds(float s) { engine.Advance(s); }

  platform::Engine engine;
  platform::PhysicsWorld* physics = nullptr;
  platform::AudioSystem* audio = nullptr;
  platform::MemoryStore* store = nullptr;  // owned by Prefs
};

}  // namespace road_test
