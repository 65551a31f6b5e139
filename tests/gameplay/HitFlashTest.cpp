#include "gameplay/HitFlash.h"

#include <gtest/gtest.h>

#include "gameplay/interactables/ADefender.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"
#include "platform/tween/TweenSystem.h"

using namespace Brinehold::Skyvolt;
using platform::Color;

namespace {

struct FlashWorld {
  platform::Engine engine;
  platform::GameObject* root = platform::GameObject::Create("Board");
  platform::MeshRenderer* red;
  platform::MeshRenderer* green;
  platform::MeshRenderer* hidden;
  HitFlash* flash;
  FlashWorld() {
    engine.AddSystem<platform::TweenSystem>();
    platform::ModelBuilder b(root->transform());
    red = &b.Part("Frame", platform::PrimitiveShape::Box, glm::vec3(0), glm::vec3(1), Color(0.8f, 0.1f, 0.1f));
    green = &b.Part("Board", platform::PrimitiveShape::Box, glm::vec3(0), glm::vec3(1), Color(0.1f, 0.8f, 0.2f, 0.85f));
    hidden = &b.Part("RedLook", platform::PrimitiveShape::Box, glm::vec3(0), glm::vec3(1), Color(0.9f, 0, 0));
    hidden->gameObject().SetActive(false);
    flash = &root->AddComponent<HitFlash>();
    engine.StepFrames(1);
  }
};

TEST(HitFlash, TheShownPartsTurnTowardsTheFlashColourAndTakeTheirOwnBack) {
  FlashWorld w;
  w.flash->Flash();
  const Color r = w.red->material().color, g = w.green->material().color;
  EXPECT_NEAR(r.r, 0.8f + 0.2f * 0.7f, 1e-5f);
  EXPECT_NEAR(r.g, 0.1f + 0.9f * 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(g.a, 0.85f) << "a see-through board stays see-through";
  EXPECT_EQ(w.hidden->material().color, Color(0.9f, 0, 0)) << "a hidden look is not touched";

  // A second hit during the flash does not lengthen it, and the colours it returns to stay the
  // first ones.
  w.engine.Advance(0.05f);
  ASSERT_TRUE(w.flash->flashing());
  w.flash->Flash();
  w.engine.Advance(0.05f);
  EXPECT_FALSE(w.flash->flashing()) << "0.1 s after the first hit, past 0.08";
  EXPECT_EQ(w.red->material().color, Color(0.8f, 0.1f, 0.1f));
  EXPECT_EQ(w.green->material().color, Color(0.1f, 0.8f, 0.2f, 0.85f));
}

TEST(HitFlash, UnderSteadyFireItBlinksInsteadOfStayingPale) {
  FlashWorld w;
  // A hit every frame for a second: lit for 0.08 s, then 0.08 s of rest, and so on.
  int lit = 0, frames = 0, starts = 0;
  bool was = false;
  for (; frames < 60; ++frames) {
    w.flash->Flash();
    lit += w.flash->flashing();
    starts += w.flash->flashing() && !was;
    was = w.flash->flashing();
    w.engine.StepFrames(1);
  }
  EXPECT_GE(starts, 5);
  EXPECT_NEAR(double(lit) / frames, 0.5, 0.15) << "about half of the time in its own colours";
  // Switched off in its rest: back on, the next hit flashes at once.
  for (int i = 0; i < 10 && w.flash->flashing(); ++i) w.engine.StepFrames(1);
  w.root->SetActive(false);
  w.root->SetActive(true);
  w.flash->Flash();
  EXPECT_TRUE(w.flash->flashing());
}

TEST(HitFlash, AFlashCutShortBySwitchingTheObjectOffLeavesNoTint) {
  FlashWorld w;
  w.flash->Flash();
  w.root->SetActive(false);
  EXPECT_EQ(w.red->material().color, Color(0.8f, 0.1f, 0.1f));
  // A part destroyed during a flash is skipped when the others take their colours back.
  w.root->SetActive(true);
  w.flash->Flash();
  platform::Object::Destroy(&w.green->gameObject());
  w.engine.Advance(0.2f);
  EXPECT_EQ(w.red->material().color, Color(0.8f, 0.1f, 0.1f));
}

TEST(HitFlash, EveryHitOnADefenderFlashesItAlongWithThePunch) {
  FlashWorld w;
  class Target : public ADefender {};
  auto& target = w.root->AddComponent<Target>();
  target.health = 10;
  w.engine.StepFrames(1);
  target.TakeHit(3);
  EXPECT_TRUE(w.flash->flashing());
  EXPECT_FLOAT_EQ(target.health, 7);
  w.engine.Advance(0.2f);
  target.TakeHit(30);   // the killing hit flashes too
  EXPECT_TRUE(w.flash->flashing());
}

}  // namespace
