// The warm-up of a session that draws: every picture painted and every template built, one piece
// a frame, each once; what the game then asks for is what was made.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/presentation/ContentWarmup.h"
#include "platform/render/PictureRegistry.h"
#include "platform/resources/Templates.h"

namespace platform {
namespace {

TEST(ContentWarmup, MakesEveryPictureAndTemplateOnceOverItsFramesAndThenRests) {
  static int boxBuilds = 0, crateBuilds = 0;
  boxBuilds = crateBuilds = 0;
  Templates::Register("WarmupTest/Box", [](GameObject& root) {
    ++boxBuilds;
    GameObject::Create("Lid", &root.transform());
  });
  Templates::Register("WarmupTest/Crate", [](GameObject&) { ++crateBuilds; });
  {
    Engine engine;
    auto& warmup = engine.AddSystem<ContentWarmup>();
    GameObject* box = Templates::Load("WarmupTest/Box");  // the game met this one first
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(boxBuilds, 1);

    engine.StepFrames(1);
    EXPECT_FALSE(warmup.done()) << "one piece a frame, not everything in the first";
    int frames = 1;
    while (!warmup.done()) {
      engine.StepFrames(1);
      ASSERT_LT(++frames, 5000) << "the warm-up never ends";
    }
    EXPECT_EQ(boxBuilds, 1) << "a template the game had built is not built again";
    EXPECT_EQ(crateBuilds, 1);
    EXPECT_EQ(Templates::Load("WarmupTest/Box"), box);
    ASSERT_NE(Templates::Load("WarmupTest/Crate"), nullptr);
    EXPECT_EQ(crateBuilds, 1) << "the game finds the warm-up's template";
    for (const std::string& name : PictureRegistry::Names()) EXPECT_TRUE(PictureRegistry::IsPainted(name)) << name;

    engine.StepFrames(30);
    EXPECT_FALSE(warmup.Step()) << "done: nothing more";
    EXPECT_EQ(boxBuilds + crateBuilds, 2);
  }
  Templates::Unregister("WarmupTest/Box");
  Templates::Unregister("WarmupTest/Crate");
}

}  // namespace
}  // namespace platform
