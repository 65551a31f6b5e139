/*
 * Runs the loading screen as one coroutine: Start launches IELoading, which polls the background
 * load and the ad check frame by frame and passes progress to SetBar. The timer from Awake works
 * on the same `timeout` the loop tests, so zeroing it removes the ad condition. Activation stays
 * held back until the closing statement, so the full bar and the cover are in place before the
 * scene changes.
 */
#include "services/startup/FirstLoading.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Yielder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"
#include "ads/AdsManager.h"
#include "services/Transition.h"

namespace Brinehold::Skyvolt {

void FirstLoading::Awake() {
  if (timeout > 0) Invoke("Timeout", timeout, [this] { timeout = 0; });
}

void FirstLoading::Start() { StartCoroutine(IELoading()); }

void FirstLoading::RemapReferences(const platform::CloneMap& map) {
  loadingBar = map.Remap(loadingBar);
  for (auto& o : nextObjects) o = map.Remap(o);
}

bool FirstLoading::AppOpenAdReady() {
  if (appOpenAdReady) return appOpenAdReady();
  auto* ads = Zelk::Api::Ads::AdsManager::Instance();
  // Without an ad manager the answer is false, so the loop runs until the timer zeroes `timeout`.
  return ads && ads->HasAOA();
}

void FirstLoading::SetBar(float value) {
  // Stored even without a slider, because the loop and the closing tween continue from bar_.
  bar_ = value;
  if (loadingBar) loadingBar->SetValue(value);
}

platform::Routine FirstLoading::IELoading() {
  asyncLoad = platform::SceneManager::LoadSceneAsync(nextSceneIdx);
  if (!asyncLoad) {
    // The engine has named the unknown index; there is nothing to wait for.
    platform::Log::Error(fmt::format("[FirstLoading] no scene {} to load: the loading screen stays", nextSceneIdx));
    co_return;
  }
  asyncLoad->allowSceneActivation = false;
  co_await Zelk::Yielder::Wait(MinimumSeconds);

  for (auto& o : nextObjects)
    if (o) o->SetActive(true);
  // timeout 1 would make the speed infinite and below 1 negative: the bar then fills within a second.
  const float speed = timeout > 1 ? 1.0f / (timeout - 1.0f) : 1.0f;
  if (asyncLoad->isDone()) co_return;

  while (asyncLoad->progress() < MaxBarBeforeReady || (timeout > 0 && !AppOpenAdReady())) {
    // With timeout 6 the speed is 0.2, so when the timer fires, about 4 s into this loop, the bar
    // stands near 0.8.
    SetBar(std::clamp(bar_ + speed * platform::Time::deltaTime(), 0.0f, MaxBarBeforeReady));
    co_await platform::NextFrame{};
  }

  platform::Log::Info(fmt::format("Loading end: asyncProgress={0}, timeout={1}, waitingAOA={2}",
                                  asyncLoad->progress(), timeout, timeout > 0 && !AppOpenAdReady()));
  // The tween runs across later frames, so its callbacks test a handle instead of trusting a raw
  // this.
  platform::Handle<FirstLoading> self(this);
  platform::Tweens::To<float>(
      *this, [self] { return self ? self->bar_ : 1.0f; },
      [self](const float& v) {
        if (self) self->SetBar(v);
      },
      1.0f, FillSeconds);
  co_await Zelk::Yielder::Wait(FillSeconds);

  // The wait and the tween last equally long, so the final value is set here in case the tween's
  // last step has not run.
  SetBar(1);
  platform::Log::Info(fmt::format("First splash loading finished. Enter game scene. total loading time={0}",
                                  platform::Time::realtimeSinceStartup()));
  if (Zelk::Transition* cover = Zelk::Transition::Instance()) {
    cover->ShowProgress(1);
    cover->FadeIn(nullptr, nullptr, 0, 1, 0);
  }
  finished_ = true;
  asyncLoad->allowSceneActivation = true;
}

}  // namespace Brinehold::Skyvolt
