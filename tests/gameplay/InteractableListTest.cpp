// The list of every road object (AInteractable::All): what the autopilot reads instead of walking
// the scene. A stale entry would be a read of a destroyed object; a missing one, a guard the pilot
// never sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/interactables/Cash.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace Brinehold::Skyvolt;

bool Listed(const AInteractable* o) {
  const auto& all = AInteractable::All();
  return std::find(all.begin(), all.end(), o) != all.end();
}

}  // namespace

TEST(InteractableList, HoldsExactlyTheObjectsThatExistWhateverOrderTheyGoIn) {
  const size_t before = AInteractable::All().size();
  platform::Engine engine;
  platform::GameObject& cashTemplate = engine.CreateTemplate("Cash");
  cashTemplate.AddComponent<platform::BoxCollider>();
  Cash* original = &cashTemplate.AddComponent<Cash>();
  EXPECT_TRUE(Listed(original)) << "templates are listed too (inactive: callers skip them)";

  std::vector<platform::GameObject*> copies;
  std::vector<AInteractable*> live;
  for (int i = 0; i < 6; ++i) {
    platform::GameObject* copy = platform::Object::Instantiate(cashTemplate, glm::vec3(0, 0, i), glm::quat(1, 0, 0, 0));
    copies.push_back(copy);
    live.push_back(copy->GetComponent<Cash>());
  }
  platform::GameObject* another = platform::GameObject::Create("more cash");
  live.push_back(&another->AddComponent<Cash>());
  for (AInteractable* o : live) EXPECT_TRUE(Listed(o));
  EXPECT_EQ(AInteractable::All().size(), before + 1 + live.size());

  // Destroyed out of order (first, last, middle), each leaves the list once it is gone; the others stay.
  for (int index : {0, 5, 2}) {
    platform::Object::Destroy(copies[index]);
    engine.Step(0.02f);
    EXPECT_FALSE(Listed(live[index]));
    live[index] = nullptr;
    for (AInteractable* o : live)
      if (o) EXPECT_TRUE(Listed(o));
  }
  EXPECT_EQ(AInteractable::All().size(), before + 1 + 4);
}

TEST(InteractableList, EmptiesWhenTheEngineEnds) {
  const size_t before = AInteractable::All().size();
  {
    platform::Engine engine;
    platform::GameObject::Create("cash")->AddComponent<Cash>();
    platform::GameObject::Create("more cash")->AddComponent<Cash>();
    EXPECT_EQ(AInteractable::All().size(), before + 2);
  }
  EXPECT_EQ(AInteractable::All().size(), before);
}
