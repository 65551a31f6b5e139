/*
 * Checks that a registered template builder outlives any single engine, while the template it
 * builds belongs to one engine and is built there on first Load, then reused.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/resources/Templates.h"

using namespace platform;

TEST(TemplatesRegistry, BuildsOncePerEngineAndMissingGivesNone) {
  int builds = 0;
  Templates::Register("Transition/Transition", [&](GameObject& root) {
    ++builds;
    GameObject::Create("Cover", &root.transform());
  });
  EXPECT_TRUE(Templates::Has("Transition/Transition"));
  {
    Engine engine;
    GameObject* t = Templates::Load("Transition/Transition");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Transition");
    EXPECT_NE(t->transform().Find("Cover"), nullptr);
    // The second Load returns the same object without running the builder again, so the count
    // stays at 1.
    EXPECT_EQ(Templates::Load("Transition/Transition"), t);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Templates::Load("Nope/Nope"), nullptr);
    EXPECT_FALSE(t->activeInHierarchy()) << "templates stay out of the game";
  }
  Engine next;
  ASSERT_NE(Templates::Load("Transition/Transition"), nullptr);
  EXPECT_EQ(builds, 2) << "a new engine builds its own copy";
  Templates::Unregister("Transition/Transition");  // its builder counts into this test's frame
}
