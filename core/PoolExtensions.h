// PoolExtensions: the pool operations written on the template or object, all forwarding to
// PoolManager::Instance().
//
//   PoolExtensions::RegisterPool(shotPrefab, 5);
//   Shot* s = PoolExtensions::Spawn(shotPrefab, muzzlePosition);          // a Shot component template
//   GameObject* o = PoolExtensions::Spawn(prefab, parent, pos, scale, rot, false);
//   PoolExtensions::Recycle(s);
//
// Spawn takes the template (a GameObject* or a T* component) followed by any of these, in this
// order: parent (Transform*), position (vec3), scale (vec3), rotation (quat), registerPoolIfNeed (bool).
// A single vec3 is the position. Missing values: no parent, position zero, scale one, rotation
// identity, registerPoolIfNeed true. A component template returns the copy's T.
#pragma once

#include <tuple>
#include <type_traits>
#include <utility>

#include "core/PoolManager.h"

namespace Zelk {

class PoolExtensions {
 public:
  template <class P>
  static void RegisterPool(P* prefab, int initialPoolSize = 0) {
    PoolManager::Instance()->RegisterPool(ObjectOf(prefab), initialPoolSize);
  }
  template <class P>
  static void UnRegisterPool(P* prefab) {
    PoolManager::Instance()->UnRegisterPool(ObjectOf(prefab));
  }
  template <class P>
  static void Recycle(P* object) {
    PoolManager::Instance()->Recycle(ObjectOf(object));
  }
  template <class P>
  static void RecycleAll(P* prefab) {
    PoolManager::Instance()->RecycleAll(ObjectOf(prefab));
  }
  template <class P>
  static bool IsRegistered(P* object) {
    return PoolManager::Instance()->IsRegistered(ObjectOf(object));
  }
  template <class P>
  static bool HasPooled(P* prefab) {
    return PoolManager::Instance()->HasPooled(ObjectOf(prefab));
  }
  template <class P>
  static bool HasSpawned(P* object) {
    return PoolManager::Instance()->HasSpawned(ObjectOf(object));
  }

  template <class P, class... Args>
  static P* Spawn(P* prefab, Args&&... args) {
    static_assert(InOrder<Args...>(),
                  "Spawn takes, in this order: parent, position, scale, rotation, registerPoolIfNeed");
    SpawnArgs a;
    a.Read(std::forward<Args>(args)...);
    PoolManager* pools = PoolManager::Instance();
    if constexpr (std::is_base_of_v<platform::GameObject, P>) {
      return pools->Spawn(prefab, a.parent, a.createPoolIfNeed, a.position, a.scale, a.rotation);
    } else {
      return pools->Spawn<P>(prefab, a.parent, a.position, a.scale, a.rotation, a.createPoolIfNeed);
    }
  }

 private:
  static platform::GameObject* ObjectOf(platform::GameObject* o) { return o; }
  static platform::GameObject* ObjectOf(const platform::Component* c) {
    return c ? &c->gameObject() : nullptr;
  }

  template <class A>
  static constexpr int KindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, platform::Transform*> || std::is_same_v<D, std::nullptr_t>) return 1;
    else if constexpr (std::is_same_v<D, glm::vec3>) return 2;
    else if constexpr (std::is_same_v<D, glm::quat>) return 4;
    else if constexpr (std::is_same_v<D, bool>) return 5;
    else return 0;
  }
  // True when the kinds follow parent, position, scale, rotation, flag, each at most once.
  template <class... Args>
  static constexpr bool InOrder() {
    int kinds[] = {KindOf<Args>()..., 6};
    int last = 0;
    for (int k : kinds) {
      if (k == 0) return false;
      if (k == 2 && last == 2) k = 3;  // the second vec3 is the scale
      if (k == 6) break;
      if (k <= last) return false;
      last = k;
    }
    return true;
  }

  struct SpawnArgs {
    platform::Transform* parent = nullptr;
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    glm::quat rotation{1, 0, 0, 0};
    bool createPoolIfNeed = true;
    bool positionSet = false;

    void Read() {}
    template <class A, class... Rest>
    void Read(A&& a, Rest&&... rest) {
      constexpr int kind = KindOf<A>();
      if constexpr (kind == 1) parent = a;
      else if constexpr (kind == 2) {
        if (!positionSet) position = a;
        else scale = a;
        positionSet = true;
      } else if constexpr (kind == 4) rotation = a;
      else if constexpr (kind == 5) createPoolIfNeed = a;
      Read(std::forward<Rest>(rest)...);
    }
  };
};

}  // namespace Zelk
