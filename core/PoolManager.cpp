/*
 * Moves objects between two maps: idle copies queued by template id, and handed-out objects keyed
 * by their own id. Spawn takes the oldest usable idle copy or none, and GetObject clones the
 * template if needed, then places, enables and records the object. Recycle uses the recorded
 * template id to find the queue to rejoin. The maps hold handles, so objects destroyed elsewhere
 * can be detected later. Bulk teardown recycles first, so that copies in use reach the idle queues
 * before those are emptied.
 */
#include "core/PoolManager.h"

#include <vector>

#include "platform/engine/Engine.h"

namespace Zelk {

using platform::GameObject;
using platform::Handle;

IPoolable* PoolManager::PoolableOf(const GameObject& object) { return object.GetComponent<IPoolable>(); }

// An object that is gone, or is about to go at the end of this frame, is never handed out again.
bool PoolManager::Usable(const Handle<GameObject>& h) {
  GameObject* o = h.get();
  return o && !o->destroyRequested();
}

PoolManager::Pool& PoolManager::PoolOf(GameObject* prefab) {
  // The lookup creates an empty entry on first use, which is enough for HasPooled to report the
  // template.
  Pool& pool = pooledObjects[prefab->GetInstanceID()];
  if (!pool.prefab) pool.prefab = prefab;
  return pool;
}

void PoolManager::RegisterPool(GameObject* prefab, int initialPoolSize) {
  if (!prefab) return;
  Pool& pool = PoolOf(prefab);
  // Copies destroyed from outside no longer count towards the size.
  std::erase_if(pool.idle, [](const Handle<GameObject>& h) { return !Usable(h); });
  // With 3 usable idle copies and a requested size of 5, two are made. The signed cast lets a zero
  // or negative size add nothing.
  while (static_cast<int>(pool.idle.size()) < initialPoolSize) {
    GameObject* copy = platform::Object::Instantiate(*prefab, &transform());
    if (!copy) return;
    copy->SetActive(false);
    pool.idle.emplace_back(copy);
  }
}

GameObject* PoolManager::Spawn(GameObject* prefab, platform::Transform* parent) {
  return Spawn(prefab, parent, true, glm::vec3(0), glm::vec3(1), glm::quat(1, 0, 0, 0));
}

GameObject* PoolManager::Spawn(GameObject* prefab, platform::Transform* parent, bool createPoolIfNeed,
                               const glm::vec3& position, const glm::vec3& scale, const glm::quat& rotation) {
  if (!prefab) {
    Logs::LogError("[PoolManager] Cannot spawn a null prefab!");
    return nullptr;
  }
  // Without a pool entry, both flags follow the caller's choice or the template's IPoolable. An
  // existing entry overrides them below: the object is tracked and no pool needs creating.
  bool addToSpawns = createPoolIfNeed || PoolableOf(*prefab) != nullptr;
  bool createPool = addToSpawns;
  GameObject* found = nullptr;
  auto it = pooledObjects.find(prefab->GetInstanceID());
  if (it != pooledObjects.end()) {
    auto& idle = it->second.idle;
    // Unusable handles are dropped for good as they are met; an exhausted queue leaves found null,
    // so GetObject makes a new copy.
    while (!found && !idle.empty()) {
      Handle<GameObject> next = idle.front();
      idle.pop_front();
      if (Usable(next)) found = next.get();
    }
    addToSpawns = true;
    createPool = false;
  }
  return GetObject(found, prefab, parent, position, scale, rotation, addToSpawns, createPool);
}

GameObject* PoolManager::GetObject(GameObject* found, GameObject* prefab, platform::Transform* parent,
                                   const glm::vec3& position, const glm::vec3& scale, const glm::quat& rotation,
                                   bool addToSpawns, bool createPool) {
  GameObject* object = found;
  if (!object) object = platform::Object::Instantiate(*prefab, position, rotation, parent);
  if (!object) return nullptr;
  platform::Transform& t = object->transform();
  // Reused copies arrive from under the registry, so the parent is set before the placement that
  // must hold beneath it.
  t.SetParent(parent, true);
  t.SetPosition(position);
  t.SetLocalScale(scale);
  t.SetRotation(rotation);
  object->SetActive(true);
  // Size 0 only adds the entry; no idle copies are made.
  if (createPool) RegisterPool(prefab, 0);
  if (addToSpawns) spawnedObjects[object->GetInstanceID()] = Spawned{object, prefab->GetInstanceID(), prefab};
  // Runs after tracking is recorded, so a callback that recycles its own object finds the entry.
  if (IPoolable* p = PoolableOf(*object)) p->OnSpawnCallback();
  return object;
}

void PoolManager::Recycle(GameObject* object) {
  if (!object) return;
  IPoolable* poolable = PoolableOf(*object);
  if (poolable) poolable->OnRecycleCallback();
  object->transform().SetParent(&transform(), true);
  object->SetActive(false);

  auto it = spawnedObjects.find(object->GetInstanceID());
  if (it != spawnedObjects.end()) {
    // Copied out because erasing the entry invalidates the iterator.
    Spawned entry = it->second;
    spawnedObjects.erase(it);
    if (GameObject* prefab = entry.prefab.get()) {
      auto pool = pooledObjects.find(entry.prefabId);
      if (pool != pooledObjects.end()) {
        pool->second.idle.emplace_back(object);
        return;
      }
      // An IPoolable object gets its missing pool entry here; others fall through to destruction.
      if (poolable) {
        PoolOf(prefab).idle.emplace_back(object);
        return;
      }
    }
  }
  platform::Object::Destroy(object);
}

void PoolManager::RecycleAll(GameObject* prefab) {
  if (!prefab) return;
  uint64_t id = prefab->GetInstanceID();
  // Collected first, since Recycle erases from spawnedObjects and would invalidate the loop's
  // iterator.
  std::vector<GameObject*> out;
  for (auto& [key, s] : spawnedObjects)
    if (s.prefabId == id)
      if (GameObject* o = s.object.get()) out.push_back(o);
  for (GameObject* o : out) Recycle(o);
}

void PoolManager::RecycleAll() {
  std::vector<Handle<GameObject>> out;
  for (auto& [key, s] : spawnedObjects) out.push_back(s.object);
  for (auto& h : out) {
    // Resolved just before use, because an earlier recycle callback may have destroyed this
    // object.
    if (GameObject* o = h.get()) Recycle(o);
  }
  // Entries of objects destroyed while handed out go as well.
  std::erase_if(spawnedObjects, [](const auto& kv) { return !kv.second.object; });
}

bool PoolManager::IsRegistered(GameObject* object) {
  if (!object) {
    Logs::LogError("[PoolManager] Cannot check 'IsPoolable' with null game object.");
    return false;
  }
  return HasPooled(object) || HasSpawned(object) || PoolableOf(*object) != nullptr;
}

bool PoolManager::HasPooled(const GameObject* prefab) const {
  return prefab && pooledObjects.count(prefab->GetInstanceID()) > 0;
}

bool PoolManager::HasSpawned(const GameObject* object) const {
  return object && spawnedObjects.count(object->GetInstanceID()) > 0;
}

std::size_t PoolManager::IdleCount(const GameObject* prefab) const {
  if (!prefab) return 0;
  auto it = pooledObjects.find(prefab->GetInstanceID());
  if (it == pooledObjects.end()) return 0;
  std::size_t n = 0;
  // Handles to destroyed copies stay queued until a spawn or registration drops them, so the
  // queue's size could overstate the count.
  for (const auto& h : it->second.idle) n += Usable(h) ? 1 : 0;
  return n;
}

void PoolManager::DestroyPooled(GameObject* prefab) {
  if (!prefab) return;
  auto it = pooledObjects.find(prefab->GetInstanceID());
  if (it == pooledObjects.end()) return;
  for (auto& h : it->second.idle)
    if (GameObject* o = h.get()) platform::Object::Destroy(o);
  it->second.idle.clear();
}

void PoolManager::UnRegisterPool(GameObject* prefab) {
  if (!IsRegistered(prefab)) return;  // a null template gets IsRegistered's line
  // This order matters: with 2 pooled copies out and 3 idle, recycling makes 5 idle, and all 5 are
  // then destroyed.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

void PoolManager::DestroyAll() {
  try {
    RecycleAll();
    for (auto& [id, pool] : pooledObjects) {
      for (auto& h : pool.idle)
        if (GameObject* o = h.get()) platform::Object::Destroy(o);
      pool.idle.clear();
    }
  } catch (...) {
    // Tearing down must never fail the caller (it runs while leaving the game).
  }
}

}  // namespace Zelk
