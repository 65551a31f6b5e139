// Shared pieces of the road-object tests: a headless engine with physics and tweens, a collector
// that writes down what it receives, and helpers to build a road object with its trigger box.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/PoolManager.h"
#include "data/GameData.h"
#include "gameplay/interactables/ACollector.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"

namespace RoadContent {

// Writes down every collect call in order ("Year:-1", "BeDefense", "EndGame:1", ...).
class RecordingCollector : public Brinehold::Skyvolt::ACollector {
 public:
  std::vector<std::string> calls;
  float years = 0, fireRate = 0, damage = 0;
  int knockBacks = 0, endGames = 0;

  void CollectYear(float v) override {
    years += v;
    calls.push_back("Year:" + Num(v));
  }
  void CollectFireRate(float v) override {
    fireRate += v;
    calls.push_back("FireRate:" + Num(v));
  }
  void CollectDamage(float v) override {
    damage += v;
    calls.push_back("Damage:" + Num(v));
  }
  void BeDefense() override {
    ++knockBacks;
    calls.push_back("BeDefense");
  }
  void EndGame(bool win) override {
    ++endGames;
    calls.push_back(std::string("EndGame:") + (win ? "1" : "0"));
  }

 private:
  static std::string Num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
};

class RoadTest : public ::testing::Test {
 public:
  RoadTest() {
    // The catalogue's defaults (FireRateFactor 10 s); a test fills in what it needs.
    auto data = std::make_unique<Brinehold::Skyvolt::GameData>();
    catalogue = data.get();
    Brinehold::Skyvolt::GameData::SetInstance(std::move(data));
    engine.RegisterScene(0, "Road", [](platform::Scene&) {});
    engine.LoadSceneImmediate(0);
  }
  ~RoadTest() override {
    Zelk::EventDispatcher::Instance()->RemoveAllListener();
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
  }

  // An object at `position` with a trigger box of `size` and a T.
  template <class T>
  T& Spawn(const std::string& name, glm::vec3 position = {}, glm::vec3 size = glm::vec3(1)) {
    platform::GameObject* o = platform::GameObject::Create(name);
    o->transform().SetPosition(position);
    auto& box = o->AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return o->AddComponent<T>();
  }
  // A child object (a body, an effect...), active or not.
  platform::GameObject* Child(platform::GameObject& parent, const std::string& name, bool active = true) {
    platform::GameObject* c = platform::GameObject::Create(name, &parent.transform());
    c->SetActive(active);
    return c;
  }
  RecordingCollector& Collector() { return Spawn<RecordingCollector>("Collector", {0, 0, -100}); }

  // One frame of 1/60 s; Seconds advances whole frames.
  void Frame() { engine.StepFrames(1); }
  void Seconds(float s) { engine.Advance(s); }

  Brinehold::Skyvolt::GameData* catalogue = nullptr;
  platform::Engine engine;
  platform::PhysicsWorld& physics = engine.AddSystem<platform::PhysicsWorld>();
  platform::TweenSystem& tweens = engine.AddSystem<platform::TweenSystem>();
};

}  // namespace RoadContent
