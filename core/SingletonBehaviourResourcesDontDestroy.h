// SingletonBehaviourResourcesDontDestroy<T>: a SingletonBehaviourResources kept across scene loads.
#pragma once

#include "core/SingletonBehaviourResources.h"

namespace Zelk {

template <class T>
class SingletonBehaviourResourcesDontDestroy : public SingletonBehaviourResources<T> {
 public:
  bool DontDestroy() const override { return true; }
};

}  // namespace Zelk
