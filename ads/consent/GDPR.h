// GDPR: the consent screen of the first scene. It stores the player's consent ("GDPR" in the
// key-value store: 1 given, 0 refused), applies the remote switches "ad_log_enable" and
// "ad_test_enable" to both ad settings, and passes on to the next scene. The popup with its
// accept and refuse buttons exists but this flow never opens it: every run stores consent 1 and
// leaves for the next scene about 0.3 s after the screen is created. The consent that governs the
// ads is gathered by the first network's adapter through the consent SDK.
#pragma once

#include "ads/AdEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
}

namespace Zelk::Api::Ads {

class GDPR : public platform::Component {
 public:
  static constexpr const char* kConsentKey = "GDPR";

  platform::Handle<platform::Button> btnY;       // accept
  platform::Handle<platform::Button> btnN;       // refuse, optional
  platform::Handle<platform::GameObject> popUp;  // the consent popup
  platform::Handle<platform::GameObject> nextPreload;  // activated when leaving (the loading screen), optional
  int nextSceneIdx = 1;                          // build index loaded when leaving

  // Raised when the player answers the popup.
  static inline AdEvent<> onConsentCallback;

  // "GDPR" == 1 (default 1).
  static bool Consent();
  static void SetConsent(bool consent);
  // Stores consent 1, then reports whether the key exists: always true.
  static bool HasConsent();
  // No consent had been stored when the screen was created.
  static bool IsFirstInstall() { return isFirstInstall_; }

  void OnClickYes() { OnClick(true); }
  void OnClickNo() { OnClick(false); }
  // Scales the popup up from zero over 0.5 s, then wires its buttons.
  void OpenPopup();
  void NextPreload();
  void LoadNextScene();

  void Awake() override;
  void Start() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void OnClick(bool yes);
  static inline bool isFirstInstall_ = false;
};

}  // namespace Zelk::Api::Ads
