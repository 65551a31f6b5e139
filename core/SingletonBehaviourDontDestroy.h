// SingletonBehaviourDontDestroy<T>: a SingletonBehaviour kept across scene loads for the life of the
// process (created once, by Preload at start-up or by the first Instance()).
#pragma once

#include "core/SingletonBehaviour.h"

namespace Zelk {

template <class T>
class SingletonBehaviourDontDestroy : public SingletonBehaviour<T> {
 public:
  bool DontDestroy() const override { return true; }
};

}  // namespace Zelk
