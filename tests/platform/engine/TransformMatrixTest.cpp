// A transform's world matrix is the parent's times translate * rotate * scale of its own values,
// for every mix of turn, uneven and mirrored scale, and depth, and follows a parent's change.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"

using namespace platform;

namespace {

struct Pose {
  glm::vec3 position;
  glm::vec3 degrees;
  glm::vec3 scale;
};

// glm multiplies column vectors, so the rightmost factor acts first: scale, then turn, then move.
// With the pose `moved` from the test below, the point (1, 1, 0) scales to (1, 2, 0), turns 180
// degrees about y to (-1, 2, 0) and lands at (4, 7, 5).
glm::mat4 Composed(const Pose& p) {
  return glm::translate(glm::mat4(1), p.position) * glm::mat4_cast(QuatFromEuler(p.degrees)) *
         glm::scale(glm::mat4(1), p.scale);
}

// Turns the degrees through the same QuatFromEuler as Composed, so the test compares how the three
// values combine and not the Euler convention itself.
void Apply(Transform& t, const Pose& p) {
  t.SetLocalPosition(p.position);
  t.SetLocalRotation(QuatFromEuler(p.degrees));
  t.SetLocalScale(p.scale);
}

// glm matrices index the column first, so "[c][r]" in a failure message reads column, then row.
// The tolerance is absolute and does not grow with the size of the entry.
void ExpectNear(const glm::mat4& got, const glm::mat4& want, const char* what) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(got[c][r], want[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
}

}  // namespace

TEST(TransformMatrix, WorldMatrixComposesPositionTurnAndScaleUnderParents) {
  const Pose poses[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{3, -2, 7.5f}, {0, 0, 0}, {1, 1, 1}},
      {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
      {{1, 2, 3}, {30, 45, 60}, {2, 0.5f, 3}},
      {{-4, 0.25f, 9}, {10, -120, 5}, {-1, 1, 1}},     // mirrored
      {{0, 1, 0}, {0, 0, 35}, {0.1f, 4, -2}},
  };
  Engine engine;
  for (const Pose& root : poses)
    for (const Pose& child : poses) {
      GameObject* a = GameObject::Create("A");
      GameObject* b = GameObject::Create("B", &a->transform());
      GameObject* c = GameObject::Create("C", &b->transform());
      Apply(a->transform(), root);
      Apply(b->transform(), child);
      // Reusing the root's pose gives a chain of three levels without a third loop: 36
      // combinations instead of 216.
      Apply(c->transform(), root);
      ExpectNear(a->transform().localToWorldMatrix(), Composed(root), "root");
      ExpectNear(b->transform().localToWorldMatrix(), Composed(root) * Composed(child), "child");
      ExpectNear(c->transform().localToWorldMatrix(), Composed(root) * Composed(child) * Composed(root), "grandchild");
      glm::vec3 p(0.5f, -1, 2);
      // The w of 1 makes the translations count, as they must for a point.
      glm::vec3 want = glm::vec3(Composed(root) * Composed(child) * glm::vec4(p, 1));
      glm::vec3 got = b->transform().TransformPoint(p);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-4f);

      // The parent moves after its children's matrices were read: they follow.
      const Pose moved{{5, 5, 5}, {0, 180, 0}, {1, 2, 1}};
      Apply(a->transform(), moved);
      ExpectNear(c->transform().localToWorldMatrix(), Composed(moved) * Composed(child) * Composed(root), "after move");
      Object::Destroy(a);
      engine.StepFrames(1);
    }
}
