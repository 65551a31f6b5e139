// Engine systems are found by the exact type they were added as, in the engine that holds them.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using namespace platform;

namespace {

class Clocks : public EngineSystem {
 public:
  int label = 0;
};
class Sounds : public EngineSystem {};
class Weather : public EngineSystem {};
// Added as itself, so it is not what GetSystem<Clocks> answers.
class FastClocks : public Clocks {};

}  // namespace

TEST(EngineSystems, FoundByTheTypeTheyWereAddedAs) {
  Engine engine;
  EXPECT_EQ(engine.GetSystem<Clocks>(), nullptr);
  Sounds& sounds = engine.AddSystem<Sounds>();
  FastClocks& fast = engine.AddSystem<FastClocks>();
  EXPECT_EQ(engine.GetSystem<Sounds>(), &sounds);
  EXPECT_EQ(engine.GetSystem<FastClocks>(), &fast);
  EXPECT_EQ(engine.GetSystem<Clocks>(), nullptr);
  EXPECT_EQ(engine.GetSystem<Weather>(), nullptr);

  Clocks& clocks = engine.AddSystem<Clocks>();
  EXPECT_EQ(engine.GetSystem<Clocks>(), &clocks);
  EXPECT_EQ(engine.GetSystem<FastClocks>(), &fast);
}

TEST(EngineSystems, ASecondOfTheSameTypeIsTheOneFound) {
  Engine engine;
  Clocks& first = engine.AddSystem<Clocks>();
  first.label = 1;
  Clocks& second = engine.AddSystem<Clocks>();
  second.label = 2;
  ASSERT_NE(engine.GetSystem<Clocks>(), nullptr);
  EXPECT_EQ(engine.GetSystem<Clocks>()->label, 2);
}

TEST(EngineSystems, EachEngineAnswersWithItsOwn) {
  Engine outer;
  Clocks& outerClocks = outer.AddSystem<Clocks>();
  {
    Engine inner;
    EXPECT_EQ(inner.GetSystem<Clocks>(), nullptr);
    Clocks& innerClocks = inner.AddSystem<Clocks>();
    EXPECT_EQ(Engine::Current().GetSystem<Clocks>(), &innerClocks);
    EXPECT_EQ(outer.GetSystem<Clocks>(), &outerClocks);
  }
  EXPECT_EQ(Engine::Current().GetSystem<Clocks>(), &outerClocks);
}
