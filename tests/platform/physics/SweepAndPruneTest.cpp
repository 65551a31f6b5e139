#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

namespace {

// Two broadphases given the same calls: one keeps its pairs between calls, the other sweeps every
// box each time. They must give the same pairs in the same order, and both the overlapping ones.
struct Twin {
  SweepAndPrune kept, swept;
  std::vector<Bounds> boxes;
  std::vector<bool> live;
  Twin() { swept.KeepPairs(false); }
  uint32_t Add(const Bounds& b) {
    const uint32_t id = kept.Add(b);
    EXPECT_EQ(swept.Add(b), id);
    if (id >= boxes.size()) boxes.resize(id + 1), live.resize(id + 1);
    boxes[id] = b;
    live[id] = true;
    return id;
  }
  void Update(uint32_t id, const Bounds& b) {
    kept.Update(id, b);
    swept.Update(id, b);
    boxes[id] = b;
  }
  void Move(uint32_t id, glm::vec3 by) { Update(id, {boxes[id].min + by, boxes[id].max + by}); }
  void Remove(uint32_t id) {
    kept.Remove(id);
    swept.Remove(id);
    live[id] = false;
  }
  // Returns the pairs found (earlier box first).
  std::vector<Pair> Check() {
    std::vector<Pair> a = kept.FindPairs();
    const std::vector<Pair>& b = swept.FindPairs();
    EXPECT_EQ(a, b) << "kept pairs differ from a full sweep";
    std::set<Pair> sorted;
    for (auto [p, q] : b) sorted.insert({std::min(p, q), std::max(p, q)});
    std::vector<bool> counted = live;
    for (uint32_t id = 0; id < boxes.size(); ++id)  // a NaN box meets nothing
      if (counted[id] && !(boxes[id].min == boxes[id].min && boxes[id].max == boxes[id].max)) counted[id] = false;
    EXPECT_EQ(sorted, BruteForce(boxes, counted));
    return a;
  }
};

// Three lanes of boxes along z, each overlapping its lane neighbours and the next row, rows of
// equal min z; then three small movers off the road. Ids: road (row * 3 + lane) 0..23, movers 24..26.
void BuildRoad(Twin& t) {
  for (int row = 0; row < 8; ++row)
    for (int lane = 0; lane < 3; ++lane)
      t.Add(Bounds::FromCenterSize({lane * 1.0f, 0.5f, row * 1.0f}, {1.5f, 1.0f, 1.5f}));
  for (int i = 0; i < 3; ++i) t.Add(Bounds::FromCenterSize({10.0f + i, 0.5f, i * 3.0f}, glm::vec3(0.3f)));
}

}  // namespace

TEST(SweepAndPrune, KeptPairsEqualAFullSweepAfterEachKindOfChange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(Twin&)> change;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Twin&) {}},
      {"a box set to the box it has", [](Twin& t) { t.Update(4, t.boxes[4]); }},
      {"a mover into the road", [](Twin& t) { t.Update(24, Bounds::FromCenterSize({1, 0.5f, 2.5f}, glm::vec3(0.3f))); }},
      {"a road box out of the road", [](Twin& t) { t.Move(10, {20, 0, 0}); }},
      {"a road box a little along z", [](Twin& t) { t.Move(10, {0, 0, 0.2f}); }},
      {"a road box back past two rows", [](Twin& t) { t.Move(19, {0, 0, -2.0f}); }},
      {"a road box onto the min z of a row", [](Twin& t) { t.Move(13, {0, 0, 1.0f}); }},
      {"a road box up out of its lane", [](Twin& t) { t.Move(7, {0, 3, 0}); }},
      {"a mover grown over the road", [](Twin& t) { t.Update(25, {{-1, 0, -1}, {3, 1, 3.2f}}); }},
      {"a road box shrunk to a point", [](Twin& t) { t.Update(12, {{1, 0.5f, 4}, {1, 0.5f, 4}}); }},
      {"a road box removed", [](Twin& t) { t.Remove(9); }},
      {"a box added over three rows", [](Twin& t) { t.Add(Bounds::FromCenterSize({1, 0.5f, 3}, {0.5f, 0.5f, 3})); }},
      {"one removed, another added in its id",
       [](Twin& t) {
         t.Remove(5);
         EXPECT_EQ(t.Add(Bounds::FromCenterSize({2, 0.5f, 6}, glm::vec3(1))), 5u);
       }},
      {"moved, then removed before the call",
       [](Twin& t) {
         t.Move(16, {0, 0, -3});
         t.Remove(16);
       }},
      {"moved away and back before the call",
       [](Twin& t) {
         t.Move(8, {0, 0, 30});
         t.Move(8, {0, 0, -30});
       }},
      {"a box sent to NaN", [nan](Twin& t) { t.Update(14, {{0, 0, nan}, {1, 1, nan}}); }},
      {"a box as long as the road", [](Twin& t) { t.Update(26, {{0.2f, 0, -5}, {0.4f, 1, 50}}); }},
      // A long standing box must still be found by a small box that moves far past its start.
      {"a box grown long, then a mover at its far end",
       [](Twin& t) {
         t.Update(0, {{-0.75f, 0, -0.75f}, {0.75f, 1, 6}});
         t.Check();
         t.Update(24, Bounds::FromCenterSize({0, 0.5f, 5.5f}, glm::vec3(0.3f)));
       }},
      {"a long box added, then a mover at its far end",
       [](Twin& t) {
         t.Add({{9.5f, 0, -4}, {10.5f, 1, 4}});
         t.Check();
         t.Update(25, Bounds::FromCenterSize({10, 0.5f, 3.8f}, glm::vec3(0.3f)));
       }},
      {"a mover and the three boxes it meets",
       [](Twin& t) {
         t.Update(24, Bounds::FromCenterSize({0.5f, 0.5f, 4}, glm::vec3(0.5f)));
         t.Move(12, {0, 0, 0.1f});
         t.Move(13, {0, 0, -0.1f});
         t.Move(15, {0, 0, 0.3f});
       }},
      {"most boxes at once",
       [](Twin& t) {
         for (uint32_t id = 0; id < 20; ++id) t.Move(id, {0, 0, id % 2 ? 0.6f : -0.4f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Twin t;
    BuildRoad(t);
    const std::vector<Pair> before = t.Check();
    ASSERT_FALSE(before.empty());
    c.change(t);
    t.Check();
    t.Check();                // nothing changed since
    t.Move(24, {0, 0, 0.5f});  // and one more small move after it
    t.Check();
  }
}

TEST(SweepAndPrune, KeptPairsEqualAFullSweepWhileSomeBoxesMoveComeAndGo) {
  RandomSource rng(11);
  Twin t;
  // Ends along z on a quarter-metre grid, so that many boxes share a min z (their order is kept).
  auto snap = [](float z) { return std::round(z * 4) / 4; };
  auto box = [&] {
    Bounds b = RandomBox(rng, 120);
    b.min.z = snap(b.min.z);
    b.max.z = std::max(b.min.z, snap(b.max.z));
    return b;
  };
  for (int i = 0; i < 300; ++i) t.Add(box());
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    // From a few boxes to nearly all of them change between calls.
    const float share = round % 3 == 0 ? 0.01f : round % 3 == 1 ? 0.1f : 0.7f;
    for (uint32_t id = 0; id < t.boxes.size(); ++id) {
      if (!t.live[id] || rng.value() >= share) continue;
      const float roll = rng.value();
      if (roll < 0.1f) t.Remove(id);
      else if (roll < 0.2f) t.Update(id, box());
      else if (roll < 0.3f) t.Update(id, {t.boxes[id].min, t.boxes[id].max + glm::vec3(0.5f)});
      else t.Move(id, {0, 0, snap(rng.Range(-0.8f, 0.8f))});
    }
    const int arrivals = rng.Range(0, 4);
    for (int i = 0; i < arrivals; ++i) t.Add(box());
    t.Check();
  }
}
