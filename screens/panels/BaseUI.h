// BaseUI: the animated popup every panel of the game derives from. Opening scales the frame from 0
// to 1, closing from where it is to 0, each over `duration` seconds of real time (a panel opened
// while the game is paused still animates). Enabling the panel's object by any means opens it.
//
// States: hidden (object disabled) -> opening (isBusy) -> open -> closing -> hidden. What callers may
// rely on:
// - HideUI() does nothing while the opening animation runs; Hide() always closes.
// - onCloseCallback runs once per close, when the closing animation ends, just before the object
//   is disabled; it stays set for later closes (Show(callback) replaces it).
// - A new Show stops the animation that is running (a close that was cut short by an open never
//   runs the callback); a Hide stops a running opening.
// - Hide() on a panel that is already hidden, or already closing, does nothing (no callback, and
//   the running close keeps its end).
// - With TabToExit, a tap on backGround (it must carry a Button) calls HideUI().
// - A derived Show() override is what enabling runs; a panel that overrides RemapReferences calls
//   BaseUI::RemapReferences first.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/Tween.h"

namespace Brinehold::Skyvolt {

class BaseUI : public platform::Component {
 public:
  platform::Handle<platform::GameObject> mainFrame;   // the animated part; the panel itself when empty
  platform::Handle<platform::GameObject> backGround;  // the dimmed area around the frame; may be empty
  bool TabToExit = false;                             // a tap on backGround closes the panel
  platform::Ease TypeShow = platform::Ease::Linear;   // ease of the opening scale
  platform::Ease TypeHide = platform::Ease::Linear;   // ease of the closing scale
  float duration = 0.5f;                              // seconds of each animation, real time
  std::function<void()> onCloseCallback;              // runs when a close ends; may be empty
  bool isBusy = false;                                // the opening animation is running

  BaseUI() = default;
  BaseUI(const BaseUI& other);

  // Each panel's own set-up, once, at its first run (after the TabToExit hook).
  virtual void OnStart() = 0;
  // Runs after Show() each time the panel's object is enabled. Empty.
  virtual void OnFuctionEnable() {}
  // Opens: enables the object and scales the frame from 0 to 1.
  virtual void Show();
  // Closes: scales the frame to 0, then runs onCloseCallback and disables the object.
  virtual void Hide();
  // Stores `onHideCallBack` as the close action and opens.
  void Show(std::function<void()> onHideCallBack);
  // Closes unless the opening animation is running.
  void HideUI();

  // The node the animations scale: mainFrame, or the panel's own object.
  platform::GameObject& Frame() const;

  // Opening on enable and the first-run set-up belong to the base: panels use OnFuctionEnable and
  // OnStart.
  void OnEnable() final;
  void Start() final;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  // Stops the running open or close before a new one on `frame`.
  void StopAnimation(platform::GameObject& frame);

  platform::Tween tween_;       // the running open or close
  platform::Handle<platform::GameObject> animated_;  // what tween_ scales
  bool closing_ = false;        // the running animation is a close
  bool opening_ = false;        // inside the OnEnable that a Show's own enabling caused
};

}  // namespace Brinehold::Skyvolt
