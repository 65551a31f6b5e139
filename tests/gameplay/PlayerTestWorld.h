// A small world for the player's tests: an engine with input, physics and tweens, an empty save, and a
// catalogue of three plane models ("Test/Plane_0..2", base years 1900, 1910, 1920) whose shots are
// "Test/Shot" (speed 30, box 0.2 m).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "data/GameData.h"
#include "gameplay/DragMovementCtrl.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "gameplay/PlayerCtrl.h"
#include "gameplay/Projectile.h"
#include "gameplay/RunFowardCtrl.h"
#include "persistence/PersistenceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Templates.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"

namespace player_test {

// The shot template takes its motor speed from this, so the tests' distances follow from it: 0.3 s
// of flight covers 9 units.
constexpr float kShotSpeed = 30;

// The three plane models share one builder and differ only in the name they are registered under.
// TestCatalogue builds the same names for model3D and projectTileModel, so a renamed template must
// be renamed there too.
inline void RegisterTestTemplates() {
  for (int i = 0; i < 3; ++i) {
    platform::Templates::Register("Test/Plane_" + std::to_string(i), [](platform::GameObject& root) {
      auto& box = root.AddComponent<platform::BoxCollider>();
      box.size = glm::vec3(1, 0.5f, 1);
      auto& plane = root.AddComponent<Brinehold::Skyvolt::PlaneCtrl>();
      plane.boxCollider = &box;
      // The muzzle sits one unit ahead on local z, the axis along which the tests' shots travel.
      auto* shotPoint = platform::GameObject::Create("ShotPoint", &root.transform());
      shotPoint->transform().SetLocalPosition(glm::vec3(0, 0, 1));
      plane.shotPoint = shotPoint;
      auto* doublePos = platform::GameObject::Create("DoublePos", &root.transform());
      doublePos->transform().SetLocalScale(glm::vec3(0.5f));
      plane.doublePos = doublePos;
      // Two units up and three times the size, so that taking on this pose is easy to tell from
      // staying at the plane's own.
      auto* endPos = platform::GameObject::Create("EndGamePos", &root.transform());
      endPos->transform().SetLocalPosition(glm::vec3(0, 2, 0));
      endPos->transform().SetLocalScale(glm::vec3(3));
      plane.endGamePos = endPos;
    });
  }
  platform::Templates::Register("Test/Shot", [](platform::GameObject& root) {
    auto& motor = root.AddComponent<Brinehold::Skyvolt::RunFowardCtrl>();
    motor.speed = kShotSpeed;
    auto& box = root.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = glm::vec3(0.2f);
    auto& shot = root.AddComponent<Brinehold::Skyvolt::Projectile>();
    shot.bullet = platform::GameObject::Create("Bullet", &root.transform());
    auto* broken = platform::GameObject::Create("BreakEffect", &root.transform());
    // The break effect starts switched off while the bullet is left on. A hit swaps the two, which
    // is what the projectile tests look at.
    broken->SetActive(false);
    shot.breakEffect = broken;
  });
}

// Every stat grows with the index, so a test can tell from one number which model is in use. Index
// 2, for example, gives year 1920, damage 7, fire rate 4 and range 22.
inline std::unique_ptr<Brinehold::Skyvolt::GameData> TestCatalogue() {
  auto game = std::make_unique<Brinehold::Skyvolt::GameData>();
  for (int i = 0; i < 3; ++i) {
    Brinehold::Skyvolt::PlaneInfo info;
    info.level = i;
    info.year = 1900.0f + 10.0f * i;
    info.damage = 5.0f + i;
    info.fireRate = 2.0f + i;
    info.fireRange = 20.0f + i;
    info.model3D = "Test/Plane_" + std::to_string(i);
    info.projectTileModel = "Test/Shot";
    game->PlaneData.data.push_back(info);
  }
  return game;
}

class PlayerTestWorld : public ::testing::Test {
 protected:
  // The save, the templates and the catalogue are in place before a test can build its first
  // object, since planes are looked up through them.
  void SetUp() override {
    auto memory = std::make_unique<platform::MemoryStore>();
    // The raw pointer has to be taken before the move, which leaves `memory` null.
    store = memory.get();
    platform::Prefs::Install(std::move(memory));
    Zelk::Core::Data::PersistenceSettings::Reset();
    RegisterTestTemplates();
    Brinehold::Skyvolt::GameData::SetInstance(TestCatalogue());
    input = &engine.AddSystem<platform::InputSystem>();
    input->SetScreenSize(1080, 1920);
    physics = &engine.AddSystem<platform::PhysicsWorld>();
    engine.AddSystem<platform::TweenSystem>();
  }
  // The catalogue and the save are reached through static calls and would otherwise carry over
  // into the next test. The engine is a member, so it is destroyed only after this has run, with
  // both already taken away.
  void TearDown() override {
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }

  // The player as the game scene has it: the root (PlayerCtrl, its motor with autoRun off at
  // `speed`, the drag) and the plane group under it with its own box switched off.
  struct Player {
    // Plain pointers into the scene: copying a Player copies no objects, and the pointers are of
    // no use once the objects are destroyed.
    platform::GameObject* root = nullptr;
    Brinehold::Skyvolt::PlayerCtrl* ctrl = nullptr;
    Brinehold::Skyvolt::RunFowardCtrl* motor = nullptr;
    Brinehold::Skyvolt::DragMovementCtrl* drag = nullptr;
    Brinehold::Skyvolt::MachineCollector* group = nullptr;
  };
  // Builds the whole hierarchy and wires it before a single frame runs, so the components' first
  // update already finds the slot and the group in place.
  Player BuildPlayer(float speed = 10) {
    Player p;
    p.root = platform::GameObject::Create("Player");
    p.motor = &p.root->AddComponent<Brinehold::Skyvolt::RunFowardCtrl>();
    p.motor->speed = speed;
    p.motor->autoRun = false;
    p.drag = &p.root->AddComponent<Brinehold::Skyvolt::DragMovementCtrl>();
    auto* group = platform::GameObject::Create("MachineCollector", &p.root->transform());
    auto& box = group->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.SetEnabled(false);
    p.group = &group->AddComponent<Brinehold::Skyvolt::MachineCollector>();
    auto* slot = platform::GameObject::Create("Slot0", &group->transform());
    slot->transform().SetLocalPosition(glm::vec3(1.5f, 0, -1));
    p.group->slots.push_back(slot);
    // The drag and the PlayerCtrl must be given the same group. Each is set after AddComponent has
    // returned, so neither can be read while the component is being added.
    p.drag->machineCollector = p.group;
    p.ctrl = &p.root->AddComponent<Brinehold::Skyvolt::PlayerCtrl>();
    p.ctrl->machineCollector = p.group;
    Frames(1);  // first run: the group builds its plane
    return p;
  }

  // Frames of 1/60 s.
  void Frames(int n) { engine.StepFrames(n); }
  // Whole frames covering `seconds`.
  void Seconds(float seconds) { engine.Advance(seconds); }

  platform::Engine engine;
  platform::InputSystem* input = nullptr;
  platform::PhysicsWorld* physics = nullptr;
  platform::MemoryStore* store = nullptr;  // owned by Prefs
};

}  // namespace player_test
