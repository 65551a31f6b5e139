// Engine systems are found by the exact type they were added as, in the engine that holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {
std::vector<std::string> calls;
class Everything : public EngineSystem {
 public:
  explicit Everything(std::string name) : name_(std::move(name)) {}
  void BeginFrame() override { calls.push_back(name_ + ".begin"); }
  void PhysicsStep(float) override { calls.push_back(name_ + ".physics"); }
  void Update() override { calls.push_back(name_ + ".update"); }
  void LateUpdate() override { calls.push_back(name_ + ".late"); }
  void Render() override { calls.push_back(name_ + ".render"); }

 private:
  std::string name_;
};
// Its hooks are all its base's.
class Inherits : public Everything {
 public:
  Inherits() : Everything("inherits") {}
};
class DrawsOnly : public EngineSystem {
 public:
  void Render() override { calls.push_back("draws.render"); }
};
class StepsOnly : public EngineSystem {
 public:
  void PhysicsStep(float) override { calls.push_back("steps.physics"); }
};
}  // namespace

// Each phase of a frame calls the systems that have that hook, their own or inherited, in the
// order they were added.
TEST(EngineSystems, EachPhaseCallsTheSystemsWithThatHookInTheirOrder) {
  Engine engine;
  engine.AddSystem<DrawsOnly>();
  engine.AddSystem<Everything>("first");
  engine.AddSystem<StepsOnly>();
  engine.AddSystem<Inherits>();
  engine.AddSystem<Sounds>();
  calls.clear();
  engine.Step(engine.clock().fixedDeltaTime);  // one physics step in the frame
  EXPECT_EQ(calls, (std::vector<std::string>{"first.begin", "inherits.begin", "first.physics", "steps.physics",
                                             "inherits.physics", "first.update", "inherits.update", "first.late",
                                             "inherits.late", "draws.render", "first.render", "inherits.render"}));
}
