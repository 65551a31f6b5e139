// SingletonBehaviourResources<T>: a scene-component singleton whose object, when none is in the
// loaded scenes, is a copy of the object template at ResourcePath() ("<T>/<T>"), placed in the active
// scene. The other rules are in core/SingletonComponent.h.
// No template at that path: "[<T>] Wrong resources path: <T>/<T>" is logged, Instance() returns
// nullptr and the next call tries again. A template whose root carries no T logs
// "[<T>] Template <T>/<T> has no <T> component" and returns nullptr (the copy is destroyed).
#pragma once

#include <string>

#include "core/SingletonComponent.h"

namespace Zelk {

template <class T>
class SingletonBehaviourResources : public SingletonComponent<T, true> {
 public:
  static std::string ResourcePath() { return SingletonComponent<T, true>::TemplatePath(); }

 protected:
  SingletonBehaviourResources() = default;
  SingletonBehaviourResources(const SingletonBehaviourResources&) = default;
};

}  // namespace Zelk
