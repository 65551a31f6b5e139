/*
 * Drives the object pool inside a real engine and checks which copy is handed out, where idle
 * copies wait, when a copy is destroyed and which callbacks run. The fixture builds one poolable
 * template and one plain one, because the pool tracks their copies by different rules. The
 * poolable component writes its callbacks to a journal owned by the fixture, so tests can compare
 * their order and the active state. Destruction is deferred, so tests step the engine before they
 * expect a handle to be empty.
 */
#include "core/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PoolExtensions.h"
#include "core/Poolable.h"
#include "platform/engine/Engine.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Handle;
using Zelk::PoolExtensions;
using Zelk::PoolManager;

constexpr float kFrame = 1.0f / 60.0f;

std::vector<std::string>* journal = nullptr;

class Shot : public Zelk::Poolable {
 public:
  void OnSpawnCallback() override { Note("spawn", gameObject().activeInHierarchy()); }
  void OnRecycleCallback() override { Note("recycle", gameObject().activeInHierarchy()); }

 private:
  // Records the active state at the moment of the callback. This shows that the spawn callback
  // runs after activation and the recycle callback before the object is hidden.
  void Note(const char* what, bool active) {
    if (journal) journal->push_back(std::string(what) + (active ? " active" : " inactive"));
  }
};

// Has no pool callbacks, so a copy is tracked only if its template has a pool entry or the spawn
// asks for one.
class Plain : public platform::Component {};

class PoolManagerTest : public ::testing::Test {
 protected:
  // The engine member is built before this runs, so the pool manager and both templates are made
  // inside a live engine.
  void SetUp() override {
    journal = &calls;
    pools = PoolManager::Instance();
    shotPrefab = &engine.CreateTemplate("Shot");
    shotPrefab->AddComponent<Shot>();
    plainPrefab = &engine.CreateTemplate("Crate");
    plainPrefab->AddComponent<Plain>();
  }
  // The call list is declared after the engine and so dies before it. Clearing the pointer keeps a
  // callback raised during engine teardown from writing to a dead vector.
  void TearDown() override { journal = nullptr; }

  Engine engine;
  PoolManager* pools = nullptr;
  GameObject* shotPrefab = nullptr;
  GameObject* plainPrefab = nullptr;
  std::vector<std::string> calls;
};

TEST_F(PoolManagerTest, RegisterTwiceKeepsTheLargerSizeOnceAndIdleCopiesAreHidden) {
  pools->RegisterPool(shotPrefab, 5);
  pools->RegisterPool(shotPrefab, 5);
  pools->RegisterPool(shotPrefab, 2);  // never shrinks
  // The requests were 5, 5 and 2. Adding them would give 12 and taking the last would give 2, so 5
  // shows that the size is a target to reach.
  EXPECT_EQ(pools->IdleCount(shotPrefab), 5u);
  EXPECT_EQ(pools->transform().childCount(), 5u);
  for (size_t i = 0; i < pools->transform().childCount(); ++i) {
    GameObject& idle = pools->transform().GetChild(i)->gameObject();
    EXPECT_FALSE(idle.activeSelf());
    EXPECT_EQ(idle.scene(), &engine.keptScene()) << "idle copies survive scene loads";
  }
  pools->RegisterPool(nullptr, 3);  // nothing happens
}

TEST_F(PoolManagerTest, SpawnTakesTheOldestIdleCopyPlacesItAndRecycleQueuesItLast) {
  pools->RegisterPool(shotPrefab, 2);
  GameObject* parent = GameObject::Create("Gun");
  parent->transform().SetPosition({10, 0, 0});
  // Counted once the parent and both idle copies exist, so an equal count after the spawn means
  // that a copy was reused.
  size_t objectsBefore = engine.liveObjectCount();

  GameObject* a = pools->Spawn(shotPrefab, &parent->transform(), true, {1, 2, 3}, {2, 2, 2},
                               glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  // The position is in world space: under a parent at x = 10 the copy still stands at x = 1, which
  // makes its local x -9.
  EXPECT_NEAR(glm::distance(a->transform().position(), glm::vec3(1, 2, 3)), 0, 1e-4);
  EXPECT_NEAR(a->transform().localScale().x, 2, 1e-5);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_TRUE(pools->HasSpawned(a));
  // The journal was not cleared after registration, so this single entry also shows that making
  // idle copies raises no callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"spawn active"}));
  EXPECT_EQ(engine.liveObjectCount(), objectsBefore) << "spawning from the pool makes no new object";

  GameObject* b = pools->Spawn(shotPrefab);
  pools->Recycle(a);
  EXPECT_EQ(calls.back(), "recycle active");
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform().parent(), &pools->transform());
  EXPECT_FALSE(pools->HasSpawned(a));

  GameObject* c = pools->Spawn(shotPrefab);  // pool was empty except for a
  EXPECT_EQ(c, a);
  EXPECT_NE(b, a);
}

TEST_F(PoolManagerTest, EmptyPoolEntryMakesANewTrackedCopyThatReturnsToIt) {
  // Size 0 makes an entry without copies. The entry alone gets the copy tracked, although the
  // spawn below passes false for creating a pool.
  pools->RegisterPool(plainPrefab, 0);
  EXPECT_TRUE(pools->HasPooled(plainPrefab));
  GameObject* a = pools->Spawn(plainPrefab, nullptr, false, {}, glm::vec3(1), {});
  EXPECT_TRUE(pools->HasSpawned(a)) << "a pooled template is always tracked";
  pools->Recycle(a);
  // Gives a pending destruction the chance to happen, so a handle that is still set proves the
  // copy was kept.
  engine.Step(kFrame);
  Handle<GameObject> kept(a);
  EXPECT_TRUE(kept);
  EXPECT_EQ(pools->Spawn(plainPrefab), a);
}

TEST_F(PoolManagerTest, UntrackedSpawnIsDestroyedOnRecycle) {
  GameObject* a = pools->Spawn(plainPrefab, nullptr, false, {}, glm::vec3(1), {});
  Handle<GameObject> h(a);
  EXPECT_FALSE(pools->HasSpawned(a));
  EXPECT_FALSE(pools->HasPooled(plainPrefab));
  pools->Recycle(a);
  engine.Step(kFrame);
  EXPECT_FALSE(h);
}

TEST_F(PoolManagerTest, CreatePoolIfNeedMakesAnEntryAndTheObjectReturnsToIt) {
  GameObject* a = pools->Spawn(plainPrefab, nullptr, true, {}, glm::vec3(1), {});
  EXPECT_TRUE(pools->HasPooled(plainPrefab));
  // The entry starts empty because its only copy is out; the recycle then brings the count to 1.
  EXPECT_EQ(pools->IdleCount(plainPrefab), 0u);
  pools->Recycle(a);
  EXPECT_EQ(pools->IdleCount(plainPrefab), 1u);
}

TEST_F(PoolManagerTest, RecycleOfAnObjectNeverHandedOutHidesThenDestroysIt) {
  // Made without the pool, which therefore has no record of it. Recycling still runs the callback
  // and hides it at once, while the destruction waits for the next step.
  GameObject* loose = platform::Object::Instantiate(*shotPrefab);
  Handle<GameObject> h(loose);
  calls.clear();
  pools->Recycle(loose);
  EXPECT_EQ(calls, (std::vector<std::string>{"recycle active"}));
  EXPECT_FALSE(loose->activeSelf());
  engine.Step(kFrame);
  EXPECT_FALSE(h);
}

TEST_F(PoolManagerTest, RecycledPoolableWithoutPoolCreatesOne) {
  // A poolable template is tracked even when asked not to create a pool.
  GameObject* a = pools->Spawn(shotPrefab, nullptr, false, {}, glm::vec3(1), {});
  EXPECT_TRUE(pools->HasSpawned(a));
  pools->Recycle(a);
  // A plain copy spawned with the same arguments is destroyed on recycle; a poolable one gets an
  // entry and waits there.
  EXPECT_TRUE(pools->HasPooled(shotPrefab));
  EXPECT_EQ(pools->IdleCount(shotPrefab), 1u);
}

TEST_F(PoolManagerTest, UnRegisterWhileShotsFlyRecyclesThenDestroysEverything) {
  pools->RegisterPool(shotPrefab, 3);
  Handle<GameObject> f1(pools->Spawn(shotPrefab)), f2(pools->Spawn(shotPrefab));
  // Three copies less two in flight leave one child. Its handle has to be taken now, before
  // unregistering destroys it.
  ASSERT_EQ(pools->transform().childCount(), 1u);
  Handle<GameObject> idle(&pools->transform().GetChild(0)->gameObject());
  calls.clear();
  pools->UnRegisterPool(shotPrefab);
  // Two entries for three copies: the idle one is destroyed without another recycle callback.
  EXPECT_EQ(calls, (std::vector<std::string>{"recycle active", "recycle active"}));
  engine.Step(kFrame);
  EXPECT_FALSE(f1);
  EXPECT_FALSE(f2);
  EXPECT_FALSE(idle);
  EXPECT_TRUE(pools->HasPooled(shotPrefab));
  EXPECT_EQ(pools->SpawnedCount(), 0u);

  GameObject* again = pools->Spawn(shotPrefab);  // new copies, kept in the same pool
  pools->Recycle(again);
  EXPECT_EQ(pools->IdleCount(shotPrefab), 1u);
}

TEST_F(PoolManagerTest, CopiesDestroyedFromOutsideAreSkipped) {
  pools->RegisterPool(plainPrefab, 2);
  GameObject* first = &pools->transform().GetChild(0)->gameObject();
  GameObject* second = &pools->transform().GetChild(1)->gameObject();
  // This only marks the copy, which still exists until the next step, so the spawn has to notice
  // the mark and move on to the second.
  platform::Object::Destroy(first);
  EXPECT_EQ(pools->Spawn(plainPrefab), second) << "a copy about to be destroyed is never handed out";
  engine.Step(kFrame);
  // A shot destroyed while out leaves a stale entry that RecycleAll passes over.
  platform::Object::Destroy(second);
  engine.Step(kFrame);
  pools->RecycleAll(plainPrefab);
  pools->RecycleAll();
  EXPECT_EQ(pools->SpawnedCount(), 0u);
}

TEST_F(PoolManagerTest, RecycleTwiceDestroysTheObjectAndItsPlaceIsSkipped) {
  pools->RegisterPool(shotPrefab, 0);
  GameObject* a = pools->Spawn(shotPrefab);
  Handle<GameObject> h(a);
  pools->Recycle(a);
  // The first recycle ended the tracking, so this one treats the copy as an unknown object and
  // destroys it.
  pools->Recycle(a);
  GameObject* next = pools->Spawn(shotPrefab);
  // No step has run yet, so the old object still occupies its address and comparing the pointers
  // is meaningful.
  EXPECT_NE(next, a);
  engine.Step(kFrame);
  EXPECT_FALSE(h);
}

TEST_F(PoolManagerTest, DestroyAllEmptiesEveryPool) {
  pools->RegisterPool(shotPrefab, 2);
  pools->RegisterPool(plainPrefab, 2);
  // One shot is out, one is idle and two crates are idle. All four must go, while the pool entry
  // remains.
  Handle<GameObject> out(pools->Spawn(shotPrefab));
  pools->DestroyAll();
  engine.Step(kFrame);
  EXPECT_FALSE(out);
  EXPECT_EQ(pools->transform().childCount(), 0u);
  EXPECT_TRUE(pools->HasPooled(shotPrefab));
}

TEST_F(PoolManagerTest, NullArgumentsGiveTheirErrorLines) {
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(pools->Spawn(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(pools->Spawn<Shot>(nullptr, nullptr, {}, glm::vec3(1), {}), nullptr);
  EXPECT_FALSE(pools->IsRegistered(static_cast<GameObject*>(nullptr)));
  pools->Recycle(static_cast<GameObject*>(nullptr));
  pools->UnRegisterPool(static_cast<GameObject*>(nullptr));
  // Five calls give four lines, since recycling null is silent.
  EXPECT_EQ(log.errors(), (std::vector<std::string>{
                              "[PoolManager] Cannot spawn a null prefab!",
                              "[PoolManager] Cannot spawn a null object. Return value=null",
                              "[PoolManager] Cannot check 'IsPoolable' with null game object.",
                              "[PoolManager] Cannot check 'IsPoolable' with null game object.",  // unregistering
                          }));
}

TEST_F(PoolManagerTest, IsRegisteredCoversPoolsSpawnsAndPoolables) {
  EXPECT_TRUE(pools->IsRegistered(shotPrefab));  // carries an IPoolable
  EXPECT_FALSE(pools->IsRegistered(plainPrefab));
  // The default arguments ask for a pool, so this one spawn makes both the template and the copy
  // count as registered.
  GameObject* crate = pools->Spawn(plainPrefab);
  EXPECT_TRUE(pools->IsRegistered(plainPrefab));  // now has a pool entry
  EXPECT_TRUE(pools->IsRegistered(crate));        // out through the registry
}

TEST_F(PoolManagerTest, ExtensionsForwardWithDefaultsAndComponentTemplates) {
  Shot* prefabShot = shotPrefab->GetComponent<Shot>();
  PoolExtensions::RegisterPool(prefabShot, 2);
  EXPECT_EQ(pools->IdleCount(shotPrefab), 2u);

  Shot* s = PoolExtensions::Spawn(prefabShot, glm::vec3(0, 0, 5));
  ASSERT_NE(s, nullptr);
  EXPECT_NE(s, prefabShot);
  EXPECT_NEAR(s->transform().position().z, 5, 1e-5);
  EXPECT_NEAR(s->transform().localScale().y, 1, 1e-5);
  EXPECT_TRUE(PoolExtensions::HasSpawned(s));

  GameObject* parent = GameObject::Create("Parent");
  GameObject* crate = PoolExtensions::Spawn(plainPrefab, &parent->transform(), glm::vec3(1, 0, 0),
                                            glm::vec3(3, 3, 3), glm::quat(1, 0, 0, 0), false);
  EXPECT_EQ(crate->transform().parent(), &parent->transform());
  EXPECT_NEAR(crate->transform().localScale().x, 3, 1e-5);
  // The last spawn argument was false and the template is plain, so the crate is placed but not
  // tracked.
  EXPECT_FALSE(PoolExtensions::HasSpawned(crate));

  PoolExtensions::Recycle(s);
  // One of the two copies was out, so its return brings the count from 1 back to 2.
  EXPECT_EQ(pools->IdleCount(shotPrefab), 2u);
  PoolExtensions::UnRegisterPool(prefabShot);
  EXPECT_EQ(pools->IdleCount(shotPrefab), 0u);
}

}  // namespace
