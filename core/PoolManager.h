// PoolManager: the process-wide registry of object pools, keyed by object template.
//
//   PoolManager::Instance()->RegisterPool(shotTemplate, 5);          // 5 idle copies ready
//   Shot* s = PoolManager::Instance()->Spawn<Shot>(shotPrefab, nullptr, muzzle, {1, 1, 1}, {});
//   PoolManager::Instance()->Recycle(s);                              // back to the end of the queue
//
// What callers may rely on:
// - Idle copies are disabled children of the registry's own object (kept across scene loads), so they
//   are never visible. Each template's idle list is first-in, first-out.
// - Spawning from a non-empty pool makes no new object; idle copies destroyed by other code are skipped.
// - A template counts as pooled once it has an entry, even an empty one. Entries are never removed:
//   UnRegisterPool and DestroyPooled empty them.
// - Objects handed out through the registry are tracked with their template; Recycle returns a tracked
//   object to its template's pool (creating the entry for an IPoolable object) and destroys, at the
//   end of the frame, anything it cannot pool (untracked, template gone, no pool and not IPoolable).
// - IPoolable::OnSpawnCallback runs after placing and enabling; OnRecycleCallback before hiding.
// Errors: "[PoolManager] Cannot spawn a null prefab!", "[PoolManager] Cannot spawn a null object.
// Return value=null", "[PoolManager] Cannot check 'IsPoolable' with null game object.".
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/IPoolable.h"
#include "core/Logs.h"
#include "core/SingletonBehaviourDontDestroy.h"
#include "platform/engine/GameObject.h"

namespace Zelk {

class PoolManager : public SingletonBehaviourDontDestroy<PoolManager> {
 public:
  // Makes sure `prefab` has a pool holding at least `initialPoolSize` idle copies. Never shrinks it.
  void RegisterPool(platform::GameObject* prefab, int initialPoolSize = 0);

  // Hands out an idle copy of `prefab` (or a new one), placed at world `position` and `rotation` with
  // local `scale` under `parent` (scene root when nullptr), enabled. nullptr for a null prefab.
  // createPoolIfNeed: track the object and give the template a pool entry when it has none
  // (an IPoolable prefab always is tracked).
  platform::GameObject* Spawn(platform::GameObject* prefab, platform::Transform* parent, bool createPoolIfNeed,
                              const glm::vec3& position, const glm::vec3& scale, const glm::quat& rotation);
  platform::GameObject* Spawn(platform::GameObject* prefab, platform::Transform* parent = nullptr);

  // Spawns the object that carries `prefab` and returns the copy's T.
  template <class T>
  T* Spawn(const T* prefab, platform::Transform* parent, const glm::vec3& position, const glm::vec3& scale,
           const glm::quat& rotation, bool createPoolIfNeed = true) {
    if (!prefab) {
      Logs::LogError("[PoolManager] Cannot spawn a null object. Return value=null");
      return nullptr;
    }
    platform::GameObject* object =
        Spawn(&prefab->gameObject(), parent, createPoolIfNeed, position, scale, rotation);
    return object ? object->GetComponent<T>() : nullptr;
  }

  void Recycle(platform::GameObject* object);
  void Recycle(platform::Component* component) { Recycle(component ? &component->gameObject() : nullptr); }
  // Recycles every handed-out copy of `prefab`.
  void RecycleAll(platform::GameObject* prefab);
  void RecycleAll(platform::Component* prefab) { RecycleAll(prefab ? &prefab->gameObject() : nullptr); }
  // Recycles every handed-out object.
  void RecycleAll();

  // The object has a pool entry (as a template), is out through the registry, or carries an IPoolable.
  bool IsRegistered(platform::GameObject* object);
  bool IsRegistered(platform::Component* c) { return IsRegistered(c ? &c->gameObject() : nullptr); }
  bool HasPooled(const platform::GameObject* prefab) const;
  bool HasPooled(const platform::Component* c) const { return c && HasPooled(&c->gameObject()); }
  bool HasSpawned(const platform::GameObject* object) const;
  bool HasSpawned(const platform::Component* c) const { return c && HasSpawned(&c->gameObject()); }

  // Recycles the template's handed-out copies, then destroys its idle ones; the entry stays, empty.
  void UnRegisterPool(platform::GameObject* prefab);
  void UnRegisterPool(platform::Component* prefab) { UnRegisterPool(prefab ? &prefab->gameObject() : nullptr); }
  // Destroys the template's idle copies; the entry stays, empty.
  void DestroyPooled(platform::GameObject* prefab);
  void DestroyPooled(platform::Component* prefab) { DestroyPooled(prefab ? &prefab->gameObject() : nullptr); }
  // Recycles everything, then destroys every idle copy. Never fails.
  void DestroyAll();

  // Idle copies waiting in the template's pool that still exist (0 without a pool).
  std::size_t IdleCount(const platform::GameObject* prefab) const;
  std::size_t SpawnedCount() const { return spawnedObjects.size(); }

 private:
  struct Pool {
    platform::Handle<platform::GameObject> prefab;
    std::deque<platform::Handle<platform::GameObject>> idle;  // oldest first
  };
  struct Spawned {
    platform::Handle<platform::GameObject> object;
    uint64_t prefabId;
    platform::Handle<platform::GameObject> prefab;
  };

  platform::GameObject* GetObject(platform::GameObject* found, platform::GameObject* prefab,
                                  platform::Transform* parent, const glm::vec3& position, const glm::vec3& scale,
                                  const glm::quat& rotation, bool addToSpawns, bool createPool);
  Pool& PoolOf(platform::GameObject* prefab);
  static IPoolable* PoolableOf(const platform::GameObject& object);
  static bool Usable(const platform::Handle<platform::GameObject>& h);

  std::unordered_map<uint64_t, Pool> pooledObjects;       // by template instance id
  std::unordered_map<uint64_t, Spawned> spawnedObjects;   // by handed-out object instance id
};

}  // namespace Zelk
