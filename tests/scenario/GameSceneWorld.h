// The game scene built headless, as the program builds it: the engine's services without a window,
// an empty save, the shipped designer data, a fixed seed. Tests drive it with simulated touches and
// stepped time. ClearRoad() takes away what the spawner placed, so a test can set its own objects
// in front of the plane.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcherExtension.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/LevelSpawner.h"
#include "gameplay/LevelStats.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "gameplay/PlayerCtrl.h"
#include "gameplay/RunStateTracker.h"
#include "persistence/PersistenceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/Resources.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/GameScenes.h"

namespace scenario {

// Writes the run's events, in order, into `lines`.
class EventJournal : public platform::Component {
 public:
  void Awake() override {
    using Brinehold::Skyvolt::EventDefine;
    using Zelk::EventDispatcherExtension;
    EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, [this] { lines.push_back("start"); }, false);
    EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(
        this, [this](EventDefine::OnEndGame e) { lines.push_back(e.isWin ? "end win" : "end lost"); }, false);
    EventDispatcherExtension::AddListener<EventDefine::OnInitRewardModelUI>(
        this, [this] { lines.push_back("reward screen"); }, false);
    EventDispatcherExtension::AddListener<EventDefine::OnGetHighScore>(
        this, [this](EventDefine::OnGetHighScore e) { lines.push_back("score " + std::to_string(e.highScore)); },
        false);
    EventDispatcherExtension::AddListener<EventDefine::OnGoalTriggered>(this, [this] { lines.push_back("goal"); },
                                                                        false);
  }
  std::vector<std::string> lines;
};

class GameSceneWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    auto memory = std::make_unique<platform::MemoryStore>();
    store = memory.get();
    platform::Prefs::Install(std::move(memory));
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Random::InitState(7);
    // The services a headless run needs, in the frame's order: input, physics, tweens. Without a
    // renderer or a sound system nothing is drawn or heard; the game's logic is all there.
    input = &engine.AddSystem<platform::InputSystem>();
    engine.AddSystem<platform::PhysicsWorld>();
    engine.AddSystem<platform::TweenSystem>();
    input->SetScreenSize(1080, 1920);
  }
  void TearDown() override {
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }

  // Builds the game scene and lets it run its first frame (Home). Save values the scene reads at
  // start-up are set before this.
  void LoadGameScene(const Brinehold::Skyvolt::GameSceneOptions& options = {}) {
    Brinehold::Skyvolt::RegisterGameScenes(engine, options);
    engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
    journal = &platform::GameObject::Create("Journal")->AddComponent<EventJournal>();
    engine.StepFrames(1);
    player = engine.FindObjectOfType<Brinehold::Skyvolt::PlayerCtrl>();
    group = engine.FindObjectOfType<Brinehold::Skyvolt::MachineCollector>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(group);
  }
  // Takes away every object the spawner placed on the road.
  void ClearRoad() {
    auto* spawner = engine.FindObjectOfType<Brinehold::Skyvolt::LevelSpawner>();
    ASSERT_TRUE(spawner);
    platform::GameObject* level = spawner->objectsContainer.get();
    ASSERT_TRUE(level);
    for (size_t i = 0; i < level->transform().childCount(); ++i)
      platform::Object::Destroy(&level->transform().GetChild(i)->gameObject());
    engine.StepFrames(1);
  }
  void StartRun() { Zelk::EventDispatcher::Instance()->Dispatch(Brinehold::Skyvolt::EventDefine::OnStartGame{}); }

  // A road object of type T with a trigger box of `size`, standing on the road at (x, 0, z).
  template <class T>
  T& Place(const std::string& name, glm::vec3 at, glm::vec3 size = glm::vec3(2, 2, 1)) {
    auto* o = platform::GameObject::Create(name);
    o->transform().SetPosition(at);
    auto& box = o->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = glm::vec3(0, size.y / 2, 0);
    return o->AddComponent<T>();
  }

  void Frames(int n) { engine.StepFrames(n); }
  void Seconds(float s) { engine.Advance(s); }
  // Steps frame by frame (at most `maxSeconds`) until `done` holds; false if it never did.
  template <class F>
  bool RunUntil(F done, float maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      if (done()) return true;
      engine.StepFrames(1);
    }
    return done();
  }

  Brinehold::Skyvolt::PlaneCtrl* Plane() const { return group->planes[0].get(); }
  int ShotsFired() const { return Brinehold::Skyvolt::LevelStats::Instance()->EndGameInfo.TotalBulletSpawn; }
  Brinehold::Skyvolt::eRunState State() const {
    return Brinehold::Skyvolt::RunStateTracker::Instance()->runState();
  }
  glm::vec3 PlayerAt() const { return player->transform().position(); }

  platform::Engine engine;
  platform::InputSystem* input = nullptr;
  platform::MemoryStore* store = nullptr;
  EventJournal* journal = nullptr;
  Brinehold::Skyvolt::PlayerCtrl* player = nullptr;
  Brinehold::Skyvolt::MachineCollector* group = nullptr;
};

}  // namespace scenario
