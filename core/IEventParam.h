// IEventParam: the marker base of every event payload. A payload is a small value record that is
// copied into each listener; its type is its event key on the EventDispatcher.
//
//   struct OnEndGame : Zelk::IEventParam {
//     bool isWin = false;  // the run was won
//     OnEndGame() = default;
//     explicit OnEndGame(bool win) : isWin(win) {}
//   };
#pragma once

#include <concepts>

namespace Zelk {

struct IEventParam {};

template <class T>
concept EventParam = std::derived_from<T, IEventParam> && std::copy_constructible<T>;

}  // namespace Zelk
