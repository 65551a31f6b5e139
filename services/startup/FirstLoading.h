// FirstLoading: the loading screen between the start-up scenes and the game scene.
//
// When created, a `timeout` above 0 arranges for it to drop to 0 after `timeout` game seconds.
// On its first frame it loads scene `nextSceneIdx` in the background with the activation held
// back, waits 2 s, enables `nextObjects`, then, every frame while the scene has not reached 0.9 or
// (`timeout` > 0 and the app-open ad is not ready), advances the bar by v x frame time within
// [0, 0.9], v = 1 / (timeout - 1) per second with `timeout` as it was after the 2 s (0.2 with the
// default 6; 1 per second when timeout is 1 or less). Then it logs
//   "Loading end: asyncProgress={0}, timeout={1}, waitingAOA={2}"
// fills the bar in 0.1 s, waits 0.1 s, logs
//   "First splash loading finished. Enter game scene. total loading time={0}" (seconds since launch)
// makes the scene cover (Transition) opaque with a full bar and lets the game scene replace this one.
// So the screen lasts at least about 2.1 s, and at most until the ad is ready or the time-out has run
// out, once the scene itself has loaded. Without a cover (its template missing) the game scene is
// entered all the same. Both log lines always print.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {
class AsyncOperation;
class GameObject;
class Slider;
}  // namespace platform

namespace Brinehold::Skyvolt {

class FirstLoading : public platform::Component {
 public:
  int nextSceneIdx = 1;                                       // build index of the scene to load
  platform::Handle<platform::Slider> loadingBar;              // optional
  std::vector<platform::Handle<platform::GameObject>> nextObjects;  // enabled 2 s after the start
  float timeout = 6;                                          // seconds to wait for the app-open ad; 0: no wait
  std::shared_ptr<platform::AsyncOperation> asyncLoad;        // the running background load

  static constexpr float MinimumSeconds = 2;
  static constexpr float MaxBarBeforeReady = 0.9f;
  static constexpr float FillSeconds = 0.1f;

  // Whether the app-open ad is ready. Empty: the ad service's answer (asking it also starts a load).
  std::function<bool()> appOpenAdReady;

  void Awake() override;
  void Start() override;
  // The bar's value (also when there is no bar to show it).
  float barValue() const { return bar_; }
  bool finished() const { return finished_; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Routine IELoading();
  bool AppOpenAdReady();
  void SetBar(float value);
  float bar_ = 0;
  bool finished_ = false;
};

}  // namespace Brinehold::Skyvolt
