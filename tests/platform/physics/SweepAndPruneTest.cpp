#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/physics/SweepAndPrune.h"

using namespace platform;

namespace {

using Pair = SweepAndPrune::Pair;

std::set<Pair> Sweep(SweepAndPrune& sap) {
  std::vector<Pair> pairs;
  sap.FindPairs(pairs);
  std::set<Pair> out(pairs.begin(), pairs.end());
  EXPECT_EQ(out.size(), pairs.size()) << "a pair was reported twice";
  return out;
}

std::set<Pair> BruteForce(const std::vector<Bounds>& boxes, const std::vector<bool>& live) {
  std::set<Pair> out;
  for (uint32_t i = 0; i < boxes.size(); ++i)
    for (uint32_t j = i + 1; j < boxes.size(); ++j)
      if (live[i] && live[j] && boxes[i].Intersects(boxes[j])) out.insert({i, j});
  return out;
}

Bounds RandomBox(RandomSource& rng, float roadLength) {
  glm::vec3 c(rng.Range(-5.0f, 5.0f), rng.Range(0.0f, 3.0f), rng.Range(0.0f, roadLength));
  glm::vec3 s(rng.Range(0.1f, 2.5f), rng.Range(0.1f, 2.5f), rng.Range(0.1f, 4.0f));
  return Bounds::FromCenterSize(c, s);
}

}  // namespace

TEST(SweepAndPrune, FindsExactlyTheOverlappingPairsWhileBoxesMoveComeAndGo) {
  RandomSource rng(7);
  SweepAndPrune sap;
  std::vector<Bounds> boxes;
  std::vector<bool> live;
  auto add = [&](const Bounds& b) {
    uint32_t id = sap.Add(b);
    if (id >= boxes.size()) boxes.resize(id + 1), live.resize(id + 1);
    boxes[id] = b;
    live[id] = true;
  };
  for (int i = 0; i < 400; ++i) add(RandomBox(rng, 200));
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // Most boxes creep forward a little, a few jump far (a pooled shot respawned), some leave and
    // some arrive, reusing freed ids; sometimes twice between sweeps.
    for (uint32_t id = 0; id < boxes.size(); ++id) {
      if (!live[id]) continue;
      float roll = rng.value();
      if (roll < 0.03f) {
        sap.Remove(id);
        live[id] = false;
      } else if (roll < 0.06f) {
        boxes[id] = RandomBox(rng, 200);
        sap.Update(id, boxes[id]);
      } else if (roll < 0.5f) {
        glm::vec3 d(0, 0, rng.Range(0.0f, 0.8f));
        boxes[id] = {boxes[id].min + d, boxes[id].max + d};
        sap.Update(id, boxes[id]);
      }
    }
    int arrivals = rng.Range(0, 15);
    for (int i = 0; i < arrivals; ++i) add(RandomBox(rng, 200));
    if (round % 5 == 0) {  // leave and come back before the sweep sees it
      for (uint32_t id = 0; id < boxes.size(); ++id)
        if (live[id] && rng.value() < 0.05f) {
          sap.Remove(id);
          live[id] = false;
          add(RandomBox(rng, 200));
        }
    }
    ASSERT_EQ(Sweep(sap), BruteForce(boxes, live));
    ASSERT_EQ(sap.size(), static_cast<size_t>(std::count(live.begin(), live.end(), true)));
  }
}

TEST(SweepAndPrune, TouchingBoxesPairAndSeparatedOnesDoNot) {
  SweepAndPrune sap;
  uint32_t a = sap.Add({{0, 0, 0}, {1, 1, 1}});
  uint32_t b = sap.Add({{1, 0, 0.5f}, {2, 1, 2}});     // touches a's x face
  uint32_t c = sap.Add({{0, 1.01f, 0}, {1, 2, 1}});    // above a, with a gap; z overlaps both
  uint32_t d = sap.Add({{0, 0, 1}, {1, 1, 1}});        // a flat box on a's far z face
  EXPECT_EQ(Sweep(sap), (std::set<Pair>{{a, b}, {a, d}, {b, d}}));
  (void)c;
}

TEST(SweepAndPrune, RemovedProxyIsNotReportedAndItsIdIsReused) {
  SweepAndPrune sap;
  uint32_t a = sap.Add({{0, 0, 0}, {1, 1, 1}});
  uint32_t b = sap.Add({{0, 0, 0}, {1, 1, 1}});
  EXPECT_EQ(Sweep(sap).size(), 1u);
  sap.Remove(b);
  sap.Remove(b);  // twice does nothing
  EXPECT_TRUE(Sweep(sap).empty());
  uint32_t c = sap.Add({{5, 5, 5}, {6, 6, 6}});
  EXPECT_EQ(c, b);
  EXPECT_TRUE(Sweep(sap).empty());
  sap.Update(c, {{0.5f, 0.5f, 0.5f}, {2, 2, 2}});
  EXPECT_EQ(Sweep(sap), (std::set<Pair>{{a, c}}));
}

TEST(SweepAndPrune, BoxWithNaNCornerMeetsNothingAndBreaksNothing) {
  SweepAndPrune sap;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<Bounds> boxes;
  for (int i = 0; i < 50; ++i) boxes.push_back(Bounds::FromCenterSize({0, 0, i * 0.5f}, glm::vec3(1)));
  for (const Bounds& b : boxes) sap.Add(b);
  uint32_t lost = sap.Add({{0, 0, nan}, {1, 1, nan}});
  sap.Update(7, {{nan, 0, 0}, {1, 1, 1}});
  std::vector<bool> live(boxes.size(), true);
  live[7] = false;  // compare against the others only
  std::set<Pair> expected = BruteForce(boxes, live);
  EXPECT_EQ(Sweep(sap), expected);
  (void)lost;
}
