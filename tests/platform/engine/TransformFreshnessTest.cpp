// A transform keeps its world values until it or a parent changes, skips writes of the value it
// already has, and works its matrix out with a faster product. Whatever it skips or caches, what
// it returns must be exactly (to the bit) what working everything out afresh gives, and its
// watcher must hear every real change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

using namespace platform;

namespace {

// The transform's own matrix, as the plain way builds it: the rotation's columns scaled, the
// position last.
glm::mat4 Local(const Transform& t) {
  glm::mat4 m = glm::mat4_cast(t.localRotation());
  m[0] *= t.localScale().x;
  m[1] *= t.localScale().y;
  m[2] *= t.localScale().z;
  m[3] = glm::vec4(t.localPosition(), 1.0f);
  return m;
}

// Everything afresh, with glm's own products.
glm::mat4 PlainMatrix(const Transform& t) { return t.parent() ? PlainMatrix(*t.parent()) * Local(t) : Local(t); }
glm::quat PlainRotation(const Transform& t) {
  return t.parent() ? PlainRotation(*t.parent()) * t.localRotation() : t.localRotation();
}
glm::vec3 PlainScale(const Transform& t) { return t.parent() ? PlainScale(*t.parent()) * t.localScale() : t.localScale(); }

// Float by float: the same bits, or both not a number (which NaN an operation with two of them
// gives depends on the order of its operands, which the compiler may swap).
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(float) == 0);
  float x[sizeof(T) / sizeof(float)], y[sizeof(T) / sizeof(float)];
  std::memcpy(x, &a, sizeof a);
  std::memcpy(y, &b, sizeof b);
  for (size_t i = 0; i < sizeof(T) / sizeof(float); ++i)
    if (!(std::isnan(x[i]) && std::isnan(y[i])) && std::memcmp(&x[i], &y[i], sizeof(float)) != 0) return false;
  return true;
}

void ExpectFresh(const Transform& t, const std::string& what) {
  // Rotation and scale first: a read of one must not leave the others stale.
  EXPECT_TRUE(SameBits(t.rotation(), PlainRotation(t))) << what << ": rotation";
  EXPECT_TRUE(SameBits(t.lossyScale(), PlainScale(t))) << what << ": scale";
  const glm::mat4 plain = PlainMatrix(t);
  EXPECT_TRUE(SameBits(t.localToWorldMatrix(), plain)) << what << ": matrix";
  EXPECT_TRUE(SameBits(t.position(), glm::vec3(plain[3]))) << what << ": position";
}

// Counts the move notices of the transforms it watches.
struct MoveCounter : Transform::Watcher {
  int moves = 0;
  void Moved(Transform& t, uint32_t) override {
    ++moves;
    EXPECT_TRUE(t.marked());
  }
};

// root > mid > leaf, and a second leaf under mid; the leaves are watched.
struct Chain {
  Engine engine;
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", &root->transform());
  GameObject* leaf = GameObject::Create("leaf", &mid->transform());
  GameObject* twin = GameObject::Create("twin", &mid->transform());
  MoveCounter watcher;

  Chain() {
    root->transform().SetLocalPosition({1.5f, -2, 40});
    root->transform().SetLocalEulerAngles({10, 200, -30});
    root->transform().SetLocalScale({2, 0.5f, -1});
    mid->transform().SetLocalPosition({0.25f, 3, -7});
    mid->transform().SetLocalEulerAngles({-45, 15, 80});
    mid->transform().SetLocalScale({1.25f, 3, 0.75f});
    leaf->transform().SetLocalPosition({-0.5f, 0.125f, 2});
    leaf->transform().SetLocalEulerAngles({5, 0, 0});
    twin->transform().SetLocalPosition({4, 4, 4});
    leaf->transform().Watch(&watcher, 1);
    twin->transform().Watch(&watcher, 2);
    ReadAll();
  }
  // What a reader at the end of a frame does: every world value read, marks cleared.
  void ReadAll() {
    for (GameObject* o : {root, mid, leaf, twin}) o->transform().localToWorldMatrix();
    leaf->transform().Unmark();
    twin->transform().Unmark();
  }
};

}  // namespace

TEST(TransformFreshness, TheProductGivesGlmsBitsForEveryKindOfMatrix) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Pose {
    const char* name;
    glm::vec3 position, degrees, scale;
  };
  const Pose poses[] = {
      {"nothing", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {"moved only", {3, -2, 7.5f}, {0, 0, 0}, {1, 1, 1}},
      {"turned", {0.1f, 0.2f, 0.3f}, {33, 71, -12}, {1, 1, 1}},
      {"uneven scale", {-1, 1e-3f, 1e6f}, {0, 90, 0}, {3, 0.001f, 250}},
      {"mirrored", {-4, 0.25f, 9}, {10, -120, 5}, {-1, 1, -2}},
      {"negative zeros", {-0.0f, 0, -0.0f}, {0, 0, 0}, {-0.0f, 1, -1}},
      {"flat", {5, 5, 5}, {45, 45, 45}, {0, 0, 0}},
      {"tiny", {1e-30f, -1e-30f, 1e-38f}, {1e-3f, 0, 0}, {1e-20f, 1e-20f, 1e-20f}},
      {"endless", {inf, 0, -inf}, {0, 30, 0}, {1, inf, 1}},
      {"not a number", {nan, 1, 2}, {0, 0, 0}, {1, 1, nan}},
  };
  Engine engine;
  for (const Pose& up : poses)
    for (const Pose& down : poses) {
      GameObject* a = GameObject::Create("a");
      GameObject* b = GameObject::Create("b", &a->transform());
      GameObject* c = GameObject::Create("c", &b->transform());
      for (auto [o, p] : {std::pair{a, &up}, std::pair{b, &down}, std::pair{c, &up}}) {
        o->transform().SetLocalPosition(p->position);
        o->transform().SetLocalEulerAngles(p->degrees);
        o->transform().SetLocalScale(p->scale);
      }
      const std::string what = std::string(up.name) + " over " + down.name;
      ExpectFresh(c->transform(), what + " (grandchild)");
      ExpectFresh(b->transform(), what + " (child)");
      Object::Destroy(a);
      engine.StepFrames(1);
    }
}

TEST(TransformFreshness, WorldValuesAndNoticesFollowEveryKindOfWrite) {
  struct Case {
    const char* name;
    std::function<void(Chain&)> write;
    int moves;  // notices the two watched leaves get
  };
  const glm::quat half = glm::angleAxis(glm::radians(90.0f), glm::normalize(glm::vec3(1, 2, 3)));
  const std::vector<Case> cases = {
      {"nothing", [](Chain&) {}, 0},
      {"root's own position again", [](Chain& c) { c.root->transform().SetLocalPosition({1.5f, -2, 40}); }, 0},
      {"root's rotation again", [](Chain& c) { c.root->transform().SetLocalRotation(c.root->transform().localRotation()); },
       -1},  // normalised again: may round
      {"mid's scale again", [](Chain& c) { c.mid->transform().SetLocalScale({1.25f, 3, 0.75f}); }, 0},
      {"leaf's position by world, where it is",
       [](Chain& c) { c.leaf->transform().SetPosition(c.leaf->transform().position()); }, -1},  // may round
      {"root moved a little along z", [](Chain& c) { c.root->transform().SetLocalPosition({1.5f, -2, 40.001f}); }, 2},
      {"root's x to negative zero", [](Chain& c) { c.root->transform().SetLocalPosition({-0.0f, -2, 40}); }, 2},
      {"mid turned", [half](Chain& c) { c.mid->transform().SetLocalRotation(half); }, 2},
      {"mid's scale, only z", [](Chain& c) { c.mid->transform().SetLocalScale({1.25f, 3, 0.5f}); }, 2},
      {"leaf moved", [](Chain& c) { c.leaf->transform().SetLocalPosition({9, 9, 9}); }, 1},
      {"leaf moved, then its own value written again",
       [](Chain& c) {
         c.leaf->transform().SetLocalPosition({9, 9, 9});
         c.leaf->transform().SetLocalPosition({9, 9, 9});
       },
       1},
      {"root moved and back",
       [](Chain& c) {
         c.root->transform().SetLocalPosition({0, 0, 0});
         c.root->transform().SetLocalPosition({1.5f, -2, 40});
       },
       2},
      {"root moved twice, mid read in between",
       [](Chain& c) {
         c.root->transform().SetLocalPosition({0, 0, 0});
         c.mid->transform().localToWorldMatrix();
         c.root->transform().SetLocalPosition({7, 7, 7});
       },
       2},
      {"leaf read after the root moved, then the root moved again",
       [](Chain& c) {
         c.root->transform().SetLocalPosition({0, 0, 0});
         c.leaf->transform().position();
         c.root->transform().SetLocalPosition({7, 7, 7});
       },
       2},  // marked at the first move: quiet until Unmark
      {"twin handed to the root",
       [](Chain& c) { c.twin->transform().SetParent(&c.root->transform(), /*worldPositionStays=*/false); }, 1},
      {"leaf taken out of the tree, then the root moved",
       [](Chain& c) {
         c.leaf->transform().SetParent(nullptr);
         c.root->transform().SetLocalPosition({0, 0, 0});
       },
       2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Chain chain;
    k.write(chain);
    if (k.moves >= 0) {
      EXPECT_EQ(chain.watcher.moves, k.moves);
    }
    for (GameObject* o : {chain.root, chain.mid, chain.leaf, chain.twin})
      ExpectFresh(o->transform(), o->name());
    // A later move of the root is heard by both leaves once their marks are cleared.
    chain.ReadAll();
    chain.watcher.moves = 0;
    chain.root->transform().SetLocalPosition({-3, 8, 1});
    const int under = chain.leaf->transform().IsChildOf(chain.root->transform()) +
                      chain.twin->transform().IsChildOf(chain.root->transform());
    EXPECT_EQ(chain.watcher.moves, under) << "after";
    for (GameObject* o : {chain.root, chain.mid, chain.leaf, chain.twin})
      ExpectFresh(o->transform(), std::string(o->name()) + " after");
  }
}

TEST(TransformFreshness, AWatchedTransformThatNobodyReadsStillHearsEveryMoveAfterUnmark) {
  // A root collider's box is made from its local values, so its world values may never be read:
  // its transform stays out of date, and each move after Unmark must still be told.
  Engine engine;
  GameObject* shot = GameObject::Create("shot");
  MoveCounter watcher;
  shot->transform().Watch(&watcher, 0);
  for (int i = 1; i <= 3; ++i) {
    shot->transform().SetLocalPosition({0, 0, static_cast<float>(i)});
    shot->transform().SetLocalPosition({0, 0, static_cast<float>(i) + 0.5f});  // marked: quiet
    EXPECT_EQ(watcher.moves, i);
    shot->transform().Unmark();
  }
}
