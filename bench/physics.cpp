// Trigger broadphase on the road: 5,000 static road colliders along 2 km and 500 shots flying down
// the road, pairs found per physics step. Ours (SweepAndPrune, the sort-and-sweep the PhysicsWorld
// runs on) next to Bullet's btDbvtBroadphase fed the very same boxes; before timing, both run 200
// steps side by side and must report the same pair sets. Bullet keeps pairs between steps from
// slightly enlarged boxes, so its pairs are filtered by an exact box test (what its narrow phase
// would do) to count what actually overlaps.
// BM_PhysicsWorldStep is the whole world step in an engine (moved boxes read, pairs filtered by the
// layer matrix, enter / stay / exit bookkeeping), for scale; nothing listens to the trigger calls.
// BM_PhysicsWorldStepShotsListen is the same with a component on every shot that hears its enters,
// stays and exits, as the game's shots and planes do.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SweepAndPrune.h"

using namespace platform;

namespace {

constexpr int kLanes = 5;
constexpr int kRows = 1000;          // 5 x 1000 = 5,000 road colliders
constexpr float kRoadLength = 2000;  // metres
constexpr int kShots = 500;
constexpr float kShotSpeed = 30;     // m/s
constexpr float kStep = 0.02f;

struct Road {
  std::vector<Bounds> boxes;   // statics first, then shots
  std::vector<glm::vec3> shotCentres;
  std::vector<float> shotSpeeds;  // m/s along z
  int statics = 0;

  Road() {
    for (int r = 0; r < kRows; ++r)
      for (int l = 0; l < kLanes; ++l)
        boxes.push_back(Bounds::FromCenterSize({(l - 2) * 2.0f, 1.0f, r * (kRoadLength / kRows)}, {1.5f, 2.0f, 1.2f}));
    statics = static_cast<int>(boxes.size());
    RandomSource rng(42);
    for (int i = 0; i < kShots; ++i) {
      glm::vec3 c(rng.Range(-5.0f, 5.0f), rng.Range(0.2f, 1.8f), rng.Range(0.0f, kRoadLength));
      shotCentres.push_back(c);
      shotSpeeds.push_back(i % 2 ? kShotSpeed : -kShotSpeed);
      boxes.push_back(Bounds::FromCenterSize(c, glm::vec3(0.3f)));
    }
  }
  // Moves every shot one step along the road, turning back at either end (no teleports: a shot
  // jumping 2 km would be no fair test of a broadphase that predicts motion).
  void Advance() {
    for (int i = 0; i < kShots; ++i) {
      glm::vec3& c = shotCentres[i];
      c.z += shotSpeeds[i] * kStep;
      if (c.z > kRoadLength || c.z < 0) {
        shotSpeeds[i] = -shotSpeeds[i];
        c.z = std::clamp(c.z, 0.0f, kRoadLength);
      }
      boxes[statics + i] = Bounds::FromCenterSize(c, glm::vec3(0.3f));
    }
  }
};

struct Ours {
  SweepAndPrune sap;
  std::vector<SweepAndPrune::Pair> pairs;
  explicit Ours(const Road& road) {
    for (const Bounds& b : road.boxes) sap.Add(b);
  }
  void Step(const Road& road) {
    for (int i = road.statics; i < static_cast<int>(road.boxes.size()); ++i) sap.Update(i, road.boxes[i]);
    pairs.clear();
    sap.FindPairs(pairs);
  }
};

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }

struct Bullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  std::vector<btBroadphaseProxy*> proxies;
  std::vector<SweepAndPrune::Pair> pairs;
  explicit Bullet(const Road& road) {
    for (size_t i = 0; i < road.boxes.size(); ++i) {
      bool isStatic = static_cast<int>(i) < road.statics;
      int group = isStatic ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
      int mask = isStatic ? (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter)
                          : btBroadphaseProxy::AllFilter;
      proxies.push_back(broadphase.createProxy(Bt(road.boxes[i].min), Bt(road.boxes[i].max), BOX_SHAPE_PROXYTYPE,
                                               reinterpret_cast<void*>(i), group, mask, &dispatcher));
    }
  }
  void Step(const Road& road) {
    for (size_t i = road.statics; i < road.boxes.size(); ++i)
      broadphase.setAabb(proxies[i], Bt(road.boxes[i].min), Bt(road.boxes[i].max), &dispatcher);
    broadphase.calculateOverlappingPairs(&dispatcher);
    pairs.clear();
    btBroadphasePairArray& all = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i) {
      auto a = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(all[i].m_pProxy0->m_clientObject));
      auto b = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(all[i].m_pProxy1->m_clientObject));
      if (!road.boxes[a].Intersects(road.boxes[b])) continue;  // kept from an earlier step or by the margin
      pairs.emplace_back(std::min(a, b), std::max(a, b));
    }
  }
};

// Runs both side by side; false when a step's pair sets differ.
bool SamePairs(int steps, size_t* pairsPerStep) {
  Road road;
  Ours ours(road);
  Bullet bullet(road);
  size_t total = 0;
  for (int s = 0; s < steps; ++s) {
    road.Advance();
    ours.Step(road);
    bullet.Step(road);
    auto a = ours.pairs, b = bullet.pairs;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) return false;
    total += a.size();
  }
  *pairsPerStep = total / steps;
  return true;
}

void BM_SweepAndPruneRoad(benchmark::State& state) {
  size_t pairs = 0;
  if (!SamePairs(200, &pairs)) {
    state.SkipWithError("pair sets differ from Bullet's");
    return;
  }
  Road road;
  Ours ours(road);
  for (auto _ : state) {
    road.Advance();
    ours.Step(road);
    benchmark::DoNotOptimize(ours.pairs.data());
  }
  state.counters["pairs/step"] = static_cast<double>(pairs);
}
BENCHMARK(BM_SweepAndPruneRoad)->Unit(benchmark::kMicrosecond);

void BM_BulletDbvtRoad(benchmark::State& state) {
  Road road;
  Bullet bullet(road);
  // Let it move the road into its static tree, then rebuild both trees top-down: Bullet at its best
  // (trees built by inserting boxes in road order are deep until its incremental passes fix them).
  for (int i = 0; i < 5; ++i) road.Advance(), bullet.Step(road);
  bullet.broadphase.m_sets[0].optimizeTopDown();
  bullet.broadphase.m_sets[1].optimizeTopDown();
  size_t pairs = 0;
  for (auto _ : state) {
    road.Advance();
    bullet.Step(road);
    pairs = bullet.pairs.size();
    benchmark::DoNotOptimize(bullet.pairs.data());
  }
  state.counters["pairs/step"] = static_cast<double>(pairs);
}
BENCHMARK(BM_BulletDbvtRoad)->Unit(benchmark::kMicrosecond);

// Shots move themselves in FixedUpdate, as the game's forward motors do.
class ShotMotor : public Component {
 public:
  float speed = kShotSpeed;
  void FixedUpdate() override {
    glm::vec3 p = transform().position();
    p.z += speed * kStep;
    if (p.z > kRoadLength || p.z < 0) {
      speed = -speed;
      p.z = std::clamp(p.z, 0.0f, kRoadLength);
    }
    transform().SetPosition(p);
  }
};

// Counts what a shot hears.
class ShotEar : public Component {
 public:
  int heard = 0;
  void OnTriggerEnter(Collider&) override { ++heard; }
  void OnTriggerStay(Collider&) override { ++heard; }
  void OnTriggerExit(Collider&) override { ++heard; }
};

void WorldStep(benchmark::State& state, bool shotsListen) {
  Engine engine;
  PhysicsWorld& world = engine.AddSystem<PhysicsWorld>();
  constexpr int kRoadLayer = 10, kShotLayer = 11;
  world.IgnoreLayerCollision(kRoadLayer, kRoadLayer);
  world.IgnoreLayerCollision(kShotLayer, kShotLayer);
  Road road;
  for (int i = 0; i < static_cast<int>(road.boxes.size()); ++i) {
    bool isStatic = i < road.statics;
    GameObject* o = GameObject::Create(isStatic ? "road" : "shot");
    o->SetLayer(isStatic ? kRoadLayer : kShotLayer);
    o->transform().SetPosition(road.boxes[i].center());
    auto& box = o->AddComponent<BoxCollider>();
    box.size = road.boxes[i].size();
    box.isTrigger = isStatic;
    if (!isStatic) o->AddComponent<ShotMotor>().speed = road.shotSpeeds[i - road.statics];
    if (!isStatic && shotsListen) o->AddComponent<ShotEar>();
  }
  engine.Step(kStep);
  for (auto _ : state) engine.Step(kStep);  // one frame = one physics step
  state.counters["contacts"] = static_cast<double>(world.contactCount());
}

void BM_PhysicsWorldStep(benchmark::State& state) { WorldStep(state, false); }
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsWorldStepShotsListen(benchmark::State& state) { WorldStep(state, true); }
BENCHMARK(BM_PhysicsWorldStepShotsListen)->Unit(benchmark::kMicrosecond);

}  // namespace
