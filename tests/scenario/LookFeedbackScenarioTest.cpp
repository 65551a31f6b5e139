// The game scene's looks and feedback, headless: the scenery and the sky follow the plane's era,
// a hit on the plane wobbles what is seen of it and kicks the camera, a model change bursts, cash
// taken flies to the counter; and a renderer that draws no pixels never has the scenery built nor
// a coin sent flying.
#include <gtest/gtest.h>

#include "gameplay/HitFlash.h"
#include "gameplay/PlaneFeedback.h"
#include "gameplay/RoadScenery.h"
#include "gameplay/interactables/Cash.h"
#include "screens/CashFlyToCounter.h"
#include "persistence/UserData.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Environment.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "tests/scenario/GameSceneWorld.h"

namespace scenario {
namespace {

using namespace Brinehold::Skyvolt;

// A null backend whose answer to drawsPixels() can be switched. Left at true it sends code that
// asks the question down its drawing path without a GPU, while the frame handed over can still be
// read back through lastFrame().
class DrawingBackend : public platform::NullRenderBackend {
 public:
  bool draws = true;
  bool drawsPixels() const override { return draws; }
};

class LookScenario : public GameSceneWorld {
 protected:
  // The base fixture goes first because the renderer is added to the engine it prepares. The
  // unique_ptr takes ownership of the backend, so `backend` is only a borrowed pointer and must
  // not be deleted here or used once the renderer is gone.
  void SetUp() override {
    GameSceneWorld::SetUp();
    backend = new DrawingBackend();
    engine.AddSystem<platform::Renderer>(std::unique_ptr<platform::RenderBackend>(backend));
  }
  // Counts the scenery's share of the last drawn frame by matching each item's object id, over all
  // passes, so an item submitted in two passes counts twice. Call it after a scene is loaded and a
  // frame has run, since the lookup result is dereferenced unchecked.
  size_t SceneryItems() {
    auto* scenery = engine.FindObjectOfType<RoadScenery>();
    size_t n = 0;
    for (const auto& pass : backend->lastFrame().passes)
      for (const auto& item : pass.items) n += item.objectId == scenery->gameObject().GetInstanceID();
    return n;
  }
  DrawingBackend* backend = nullptr;
};

TEST_F(LookScenario, TheWorldShowsTheEraOfThePlaneAndCostsTheSameAllAlongTheRoad) {
  // The samples step five plane levels and one era at a time: level 10, for example, must show era
  // 2.
  const struct {
    int planeLevel;
    int era;
  } cases[] = {{0, 0}, {5, 1}, {10, 2}, {15, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planeLevel);
    // The level is stored before the scene loads, so the scene already starts in the era under
    // test. Pointers into the scene are looked up again on each turn because every turn loads a
    // new one.
    Zelk::UserData::SetPlaneLevel(c.planeLevel);
    LoadGameScene();
    Frames(1);
    auto* scenery = engine.FindObjectOfType<RoadScenery>();
    ASSERT_TRUE(scenery);
    EXPECT_EQ(scenery->CurrentEra(), c.era);
    auto* env = platform::Environment::current();
    ASSERT_TRUE(env);
    EXPECT_EQ(env->skyHorizon, RoadScenery::Look(c.era).skyHorizon);
    EXPECT_EQ(env->fogColor, env->skyHorizon) << "the far road fades into the horizon";
    const size_t atStart = SceneryItems();
    // More than four items at the start gives the later comparison its meaning: with a tolerance
    // of 3, a count of at least 5 cannot drop to zero unnoticed.
    EXPECT_GT(atStart, 4u);
    // Far down the road (a long level) the frame draws as many chunks.
    player->transform().SetPosition(glm::vec3(0, 0, 4000));
    Frames(2);
    EXPECT_NEAR(double(SceneryItems()), double(atStart), 3.0);
  }
}

TEST_F(LookScenario, HeadlessFramesNeverBuildTheScenery) {
  // Switched off before the load, so the scene never sees a renderer that draws.
  backend->draws = false;
  LoadGameScene();
  Frames(3);
  EXPECT_EQ(SceneryItems(), 0u);
  auto* env = platform::Environment::current();
  ASSERT_TRUE(env);
  // A default-constructed Environment serves as the reference for a sky that nothing has touched.
  EXPECT_EQ(env->skyHorizon, platform::Environment().skyHorizon) << "not even coloured";
  // Shadows are recognised as particle items with object id 0. Using at(0) makes a frame without
  // passes throw instead of passing the test on an empty loop.
  for (const auto& item : backend->lastFrame().passes.at(0).items)
    EXPECT_FALSE(item.kind == platform::DrawKind::Particles && item.objectId == 0) << "no shadows either";
}

TEST_F(LookScenario, AHitWobblesThePlaneSeenNotItsBoxAndKicksTheCamera) {
  LoadGameScene();
  StartRun();
  group->CollectYear(5);   // above the model's base year: the hit costs years, not the model
  Frames(2);
  PlaneCtrl* plane = Plane();
  platform::Transform* look = plane->transform().Find("Model");
  ASSERT_TRUE(look);
  // Local positions leave out whatever movement the parents make, so only an offset applied to the
  // plane or its model itself shows up.
  const glm::vec3 rootAt = plane->transform().localPosition();
  const glm::vec3 lookAt = look->localPosition();
  group->TakeHit(1);
  // The peak over six frames is kept, because a swinging offset may be close to zero in any single
  // frame.
  float wobble = 0;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    wobble = std::max(wobble, glm::length(look->localPosition() - lookAt));
    EXPECT_EQ(plane->transform().localPosition(), rootAt) << "the hit box stays where the game put it";
  }
  EXPECT_GT(wobble, 0.05f) << "the plane seen wobbles";
  auto* rig = platform::Camera::main()->GetComponent<platform::CameraRig>();
  ASSERT_TRUE(rig);
  EXPECT_GT(glm::length(rig->kickOffset()), 0.01f);
  EXPECT_TRUE(group->GetComponent<HitFlash>()->flashing());
  Seconds(0.6f);
  // The model may end within a tiny tolerance of its old place, while the camera's kick must
  // return to exactly zero.
  EXPECT_LT(glm::length(look->localPosition() - lookAt), 1e-4f) << "and settles back";
  EXPECT_EQ(rig->kickOffset(), glm::vec3(0));
}

TEST_F(LookScenario, ANewModelBurstsButYearsWithinTheModelDoNot) {
  LoadGameScene();
  StartRun();
  Frames(2);
  auto* feedback = group->GetComponent<PlaneFeedback>();
  ASSERT_TRUE(feedback);
  ASSERT_TRUE(feedback->modelChangeBurst);
  group->CollectYear(3);
  Frames(1);
  // Both the counter and the live particles are checked, before and after the change, so a change
  // counted without a burst fails as well.
  EXPECT_EQ(feedback->modelChanges(), 0);
  EXPECT_EQ(feedback->modelChangeBurst->particleCount(), 0);
  group->CollectYear(7);   // ten years: the next model
  Frames(1);
  EXPECT_EQ(feedback->modelChanges(), 1);
  EXPECT_GT(feedback->modelChangeBurst->particleCount(), 0);
}

TEST_F(LookScenario, CashTakenFliesToTheCounterOnlyWhenFramesAreDrawn) {
  // Both turns share one fixture, so the cash is read afresh in each and compared as a difference;
  // what the first turn paid does not matter.
  for (bool draws : {false, true}) {
    SCOPED_TRACE(draws ? "drawn frames" : "headless");
    backend->draws = draws;
    LoadGameScene();
    StartRun();
    Frames(2);
    auto* cash = engine.FindObjectOfType<Cash>();
    auto* fly = engine.FindObjectOfType<CashFlyToCounter>();
    platform::GameObject* coins = engine.FindByName("CashFly");
    ASSERT_TRUE(cash && fly && coins && fly->icon);
    const uint64_t before = Zelk::UserData::CurrentCash();
    // Collected by a direct call, so the test does not depend on steering the plane into the cash.
    cash->OnCollected(group);
    EXPECT_EQ(Zelk::UserData::CurrentCash(), before + cash->value) << "paid at once, whatever is shown";
    Frames(10);
    // The template stays hidden; its copies fly.
    EXPECT_EQ(coins->transform().childCount() - 1, draws ? size_t(fly->coins) : 0u);
    EXPECT_EQ(fly->flights(), draws ? 1 : 0);
    if (!draws) continue;
    // They burst out, then land in the icon and go.
    const glm::vec2 icon = fly->icon->screenCenter();
    // Distance from the icon to the closest flying copy. The loop starts at 1 to skip the
    // template, and with no copies left the result stays 1e9.
    auto nearest = [&] {
      float best = 1e9f;
      for (size_t i = 1; i < coins->transform().childCount(); ++i) {
        auto* rect = coins->transform().GetChild(i)->gameObject().GetComponent<platform::RectTransform>();
        best = std::min(best, glm::length(rect->screenCenter() - icon));
      }
      return best;
    };
    const float early = nearest();
    Seconds(1.1f);
    // The limit is the smaller of the early distance and 40: coins that began 300 away must come
    // within 40, coins that began 25 away must come closer still. At least one copy must still
    // exist here, or the 1e9 from nearest() fails the check.
    EXPECT_LT(nearest(), std::min(early, 40.0f)) << "the coins reach the counter";
    Seconds(0.5f);
    EXPECT_EQ(coins->transform().childCount(), 1u);
  }
}

}  // namespace
}  // namespace scenario
