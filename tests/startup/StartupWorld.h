// A headless engine for the start-up pieces: input (screen 1080 x 1920), tweens, an empty save,
// the network forced online, the time scale at 1. Scenes are registered by each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TweenSystem.h"

namespace startup_test {

class StartupWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    platform::Device::SetNetworkMode(platform::NetworkMode::Online);
    input = &engine.AddSystem<platform::InputSystem>();
    engine.AddSystem<platform::TweenSystem>();
    input->SetScreenSize(1080, 1920);
  }
  void TearDown() override {
    platform::Device::SetNetworkMode(platform::NetworkMode::System);
    platform::Time::SetTimeScale(1);
    platform::Prefs::Install(nullptr);
  }

  // Registers an empty scene under `index` whose builder runs `build`.
  template <class F>
  void Scene(int index, F build) {
    engine.RegisterScene(index, "Scene" + std::to_string(index), [build](platform::Scene&) { build(); });
  }
  void Frames(int n) { engine.StepFrames(n); }
  // Steps frames until `done` holds (at most `maxSeconds` of 1/60 s frames); the seconds it took,
  // or -1 when it never did.
  template <class F>
  float SecondsUntil(F done, float maxSeconds) {
    for (int i = 0; i <= static_cast<int>(maxSeconds * 60); ++i) {
      if (done()) return i / 60.0f;
      engine.StepFrames(1);
    }
    return -1;
  }

  platform::Engine engine;
  platform::InputSystem* input = nullptr;
};

}  // namespace startup_test
