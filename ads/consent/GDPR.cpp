/*
 * Drives the first scene from start-up to the next scene. Awake readies the services, copies two
 * remote switches into both ad settings and starts a timed chain: NextPreload, then LoadNextScene.
 * OpenPopup and OnClick form a second way into the same chain, through the player's answer.
 */
#include "ads/consent/GDPR.h"

#include "ads/AdsManager.h"
#include "ads/admob/AdmobSettings.h"
#include "ads/max/MaxSettings.h"
#include "core/Excutor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "services/RemoteConfig.h"

namespace Zelk::Api::Ads {

bool GDPR::Consent() { return platform::Prefs::Store().GetInt(kConsentKey, 1) == 1; }
void GDPR::SetConsent(bool consent) { platform::Prefs::Store().SetInt(kConsentKey, consent ? 1 : 0); }

bool GDPR::HasConsent() {
  platform::Prefs::Store().SetInt(kConsentKey, 1);
  return platform::Prefs::Store().HasKey(kConsentKey);
}

void GDPR::Awake() {
  // Must be read before HasConsent runs below: that call writes the key, after which a first run
  // looks like any other.
  isFirstInstall_ = !platform::Prefs::Store().HasKey(kConsentKey);
  if (popUp) popUp->SetActive(false);
  Excutor::Instance()->Preload();
  if (RemoteConfig* config = RemoteConfig::Instance()) config->Preload();

  AdmobSettings* admob = AdmobSettings::Instance();
  RemoteConfig::AddDefault("ad_log_enable", admob ? admob->EnableLog : false);
  // The settings are looked up again inside the callback because the answer may arrive after Awake
  // has returned. Slots take the log flag when they are built, so existing ones need the extra
  // SetLogEnable call.
  RemoteConfig::GetBoolAsync("ad_log_enable", [](bool enable) {
    if (AdmobSettings* a = AdmobSettings::Instance()) a->EnableLog = enable;
    if (MaxSettings* m = MaxSettings::Instance()) m->EnableLog = enable;
    if (AdsManager::Initialized())
      if (AdsManager* ads = AdsManager::Instance()) ads->SetLogEnable(enable);
  });
  RemoteConfig::AddDefault("ad_test_enable", admob ? admob->UseTestAd : false);
  // Unlike the log switch, this one changes only the settings and sends nothing to AdsManager.
  RemoteConfig::GetBoolAsync("ad_test_enable", [](bool test) {
    if (AdmobSettings* a = AdmobSettings::Instance()) a->UseTestAd = test;
    if (MaxSettings* m = MaxSettings::Instance()) m->UseTestAd = test;
  });
  if (HasConsent()) Invoke("NextPreload", 0.2f, [this] { NextPreload(); });
}

void GDPR::Start() {
  // HasConsent again: the popup stays hidden.
  if (HasConsent() && popUp) popUp->SetActive(false);
}

void GDPR::OpenPopup() {
  if (!popUp) return;
  popUp->SetActive(true);
  popUp->transform().SetLocalScale(glm::vec3(0));
  platform::DOScale(popUp->transform(), 1.0f, 0.5f).SetEase(platform::Ease::OutQuad).OnComplete([this] {
    // The listeners are added when the scaling ends, so clicks during the half second of animation
    // do nothing.
    if (btnY) btnY->onClick.AddListener([this] { OnClickYes(); });
    if (btnN) btnN->onClick.AddListener([this] { OnClickNo(); });
  });
}

void GDPR::OnClick(bool yes) {
  // Stored before the event is raised, so a listener that calls Consent reads the new answer.
  SetConsent(yes);
  onConsentCallback.Invoke();
  if (!popUp) {
    NextPreload();
    return;
  }
  platform::DOScale(popUp->transform(), 0.0f, 0.5f).SetEase(platform::Ease::OutQuad).OnComplete([this] {
    NextPreload();
  });
}

void GDPR::NextPreload() {
  if (popUp) popUp->SetActive(false);
  if (nextPreload) nextPreload->SetActive(true);
  // The 0.1 s gap lets nextPreload become active before the scene change begins.
  Invoke("LoadNextScene", 0.1f, [this] { LoadNextScene(); });
}

void GDPR::LoadNextScene() { platform::Engine::Current().LoadScene(nextSceneIdx); }

// Swaps the handles for their counterparts in a clone, so that a copy works on its own popup and
// buttons. A new handle field has to be added here too; a plain value such as nextSceneIdx does
// not.
void GDPR::RemapReferences(const platform::CloneMap& map) {
  btnY = map.Remap(btnY);
  btnN = map.Remap(btnN);
  popUp = map.Remap(popUp);
  nextPreload = map.Remap(nextPreload);
}

}  // namespace Zelk::Api::Ads
