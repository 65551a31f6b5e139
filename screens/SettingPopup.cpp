#include "screens/SettingPopup.h"

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "gameplay/EventDefine.h"
#include "gameplay/SFX.h"
#include "platform/engine/GameObject.h"
#include "screens/SceneReload.h"

namespace Brinehold::Skyvolt {

namespace {

void SetShown(const platform::Handle<platform::Button>& button, bool shown) {
  if (platform::Button* b = button.get()) b->gameObject().SetActive(shown);
}

}  // namespace

void SettingPopup::Awake() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGamePause>(
      this,
      [this](const EventDefine::OnGamePause& e) {
        _pause = e.isPause;
        // A paused run offers resume and home; over the home screen only the switches and close.
        SetShown(resumeBtn, _pause);
        SetShown(homeBtn, _pause);
        SetShown(closeBtn, !_pause);
      },
      false);
}

void SettingPopup::OnEnable() {
  // The scene sets the buttons after making the component: they are hooked at the first showing
  // that has them.
  if (!hooked_ && (closeBtn || resumeBtn || homeBtn)) {
    hooked_ = true;
    if (platform::Button* b = closeBtn.get()) b->onClick.AddListener([this] { OnCloseClick(); });
    if (platform::Button* b = resumeBtn.get()) b->onClick.AddListener([this] { OnCloseClick(); });
    if (platform::Button* b = homeBtn.get()) b->onClick.AddListener([this] { OnHomeClick(); });
  }
  if (ToggleButton* sound = soundButton.get()) sound->UpdateState(SFX::SoundEnable(), false);
  if (ToggleButton* vibrate = vibrateButton.get()) vibrate->UpdateState(SFX::VibrateEnable(), false);
  SetShown(resumeBtn, _pause);
  SetShown(homeBtn, _pause);
  SetShown(closeBtn, !_pause);
}

void SettingPopup::OnCloseClick() {
  if (leaving_ || !closeGuard_.Allow()) return;
  if (_pause) {
    _pause = false;
    Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGamePause(false));
  }
  gameObject().SetActive(false);
}

void SettingPopup::OnHomeClick() {
  if (leaving_) return;  // one reload per press, however many taps reach it
  leaving_ = true;
  SceneReload::AfterInterstitial("quit_ingame");
}

}  // namespace Brinehold::Skyvolt
