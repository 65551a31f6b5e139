// The wooden barrier's health bar: a copy of the template draws its own bar, full at first and
// shorter with every shot, and gone with the last plank.
#include <gtest/gtest.h>

#include <memory>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/interactables/WoodBroke.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Templates.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/templates/ContentTemplates.h"
#include "scenes/templates/RoadTemplates.h"
#include "screens/HealthBar.h"

namespace {

using namespace Brinehold::Skyvolt;

// Places two copies of the barrier template in an empty scene and shoots only one, so the other
// shows whether the bars are independent. The systems are added by the member initialisers, before
// the constructor body installs the game data, registers the templates and loads the scene.
class WoodHealthBarTest : public ::testing::Test {
 public:
  WoodHealthBarTest() {
    GameData::SetInstance(std::make_unique<GameData>());
    RegisterRoadTemplates();
    RegisterContentTemplates();
    engine.RegisterScene(0, "Road", [](platform::Scene&) {});
    engine.LoadSceneImmediate(0);
  }
  // Runs before the members are destroyed, so the global listeners and game data are cleared while
  // the engine still exists.
  ~WoodHealthBarTest() override {
    Zelk::EventDispatcher::Instance()->RemoveAllListener();
    GameData::SetInstance(nullptr);
  }

  // Must stay the first member: the initialisers below call it, and members are built in order of
  // declaration.
  platform::Engine engine;
  platform::PhysicsWorld& physics = engine.AddSystem<platform::PhysicsWorld>();
  platform::TweenSystem& tweens = engine.AddSystem<platform::TweenSystem>();
  platform::Renderer& renderer = engine.AddSystem<platform::Renderer>(std::make_unique<platform::NullRenderBackend>());
};

TEST_F(WoodHealthBarTest, TheBarShrinksWithEveryShotOfItsOwnBarrier) {
  platform::GameObject* t = platform::Templates::Load(kWoodboxPath);
  ASSERT_NE(t, nullptr);
  platform::GameObject* first = platform::Object::Instantiate(*t, glm::vec3(0, 0, 30), glm::quat(1, 0, 0, 0));
  platform::GameObject* second = platform::Object::Instantiate(*t, glm::vec3(0, 0, 60), glm::quat(1, 0, 0, 0));
  engine.StepFrames(1);
  auto* wood = first->GetComponentInChildren<WoodBroke>();
  auto* bar = first->GetComponentInChildren<Brinehold::HealthBar>();
  auto* otherBar = second->GetComponentInChildren<Brinehold::HealthBar>();
  ASSERT_TRUE(wood && bar && otherBar);
  ASSERT_EQ(wood->healthBar.get(), bar) << "the copy's barrier drives the copy's bar";
  float full = bar->progressWidth();
  // Rules out a bar of no width, for which the share checked below would hold trivially.
  EXPECT_GT(full, 1.0f);
  wood->TakeHit(1);
  // One hit of 1 takes a ninth of the bar, leaving 8/9; the eight hits that follow use up the
  // rest.
  EXPECT_NEAR(bar->progressWidth(), full * 8 / 9, 1e-4f);
  EXPECT_FLOAT_EQ(otherBar->progressWidth(), full);
  for (int i = 0; i < 8; ++i) wood->TakeHit(1);
  EXPECT_FLOAT_EQ(bar->progressWidth(), 0);
}

}  // namespace
