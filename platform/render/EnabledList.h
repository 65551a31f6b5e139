// EnabledList<T>: the enabled components of one type on active objects, kept as they enable and
// disable, so systems that need "every camera" or "every canvas" each frame do not search the
// whole scene. Entries are weak handles (a destroyed component drops out) and belong to the engine
// that was current when they were added (a new engine starts with an empty list). One engine is
// used at a time: going back to an older engine that is still alive starts its list empty too.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

namespace platform {

template <class T>
class EnabledList {
 public:
  static void Add(T* component) {
    List& l = Get();
    for (const auto& h : l.items)
      if (h.get() == component) return;
    l.items.emplace_back(component);
  }
  static void Remove(T* component) {
    List& l = Get();
    std::erase_if(l.items, [&](const Handle<T>& h) { return !h || h.get() == component; });
  }
  // In the order they were enabled.
  static std::vector<T*> Items() {
    List& l = Get();
    std::vector<T*> out;
    out.reserve(l.items.size());
    bool stale = false;
    for (const auto& h : l.items) {
      if (T* t = h.get()) out.push_back(t);
      else stale = true;
    }
    if (stale) std::erase_if(l.items, [](const Handle<T>& h) { return !h; });
    return out;
  }

 private:
  struct List {
    uint64_t engine = 0;
    std::vector<Handle<T>> items;
  };
  static List& Get() {
    static List list;
    uint64_t current = Engine::HasCurrent() ? Engine::Current().serial() : 0;
    if (list.engine != current) {
      list.engine = current;
      list.items.clear();
    }
    return list;
  }
};

}  // namespace platform
