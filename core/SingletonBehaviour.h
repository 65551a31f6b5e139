// SingletonBehaviour<T>: a scene component with one registered instance per type, living with its
// scene. With none in the loaded scenes, Instance() makes an object named after T carrying a new T.
// The rules are in core/SingletonComponent.h.
//
//   class UICtrl : public Zelk::SingletonBehaviour<UICtrl> {
//    public:
//     void OnCreate() override;   // instead of Awake
//   };
#pragma once

#include "core/SingletonComponent.h"

namespace Zelk {

template <class T>
class SingletonBehaviour : public SingletonComponent<T, false> {
 protected:
  SingletonBehaviour() = default;
  SingletonBehaviour(const SingletonBehaviour&) = default;
};

}  // namespace Zelk
