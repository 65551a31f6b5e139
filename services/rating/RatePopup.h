// RatePopup: the star-rating popup, kept across scenes. At a remotely chosen game-screen start of a
// launch it asks how much the player likes the game; only the top star leads to the platform's
// review dialog (and pauses the resume ads for that trip), any other rating just closes it.
//
// What callers may rely on:
// - Instance(): the live popup, else a copy of the template "RatePopup/RatePopup"; without one the
//   error line "[IAR] Find not found RatePopup/RatePopup" and nullptr.
// - ShowIfAvailable(sessionTimes, forceShow) opens the popup and returns true only when CanShow
//   (remote "rating_popup", default false) and, unless forced, the player has not reviewed and
//   sessionTimes equals showAtSesionTimes (remote "rating_location", default 3).
// - "UserRated" (secure store) is set only after a review flow finished without error.
// - The close button appears 1 s after the popup opens.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Color.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace Zelk {

class RatePopup : public platform::Component {
 public:
  static constexpr const char* kResourcePath = "RatePopup/RatePopup";
  static constexpr const char* kRatedKey = "UserRated";

  static inline bool CanShow = false;
  static inline int showAtSesionTimes = 3;

  platform::Color unrateColor{0.45f, 0.45f, 0.5f, 1};
  platform::Color rateColor{1, 0.8f, 0.15f, 1};
  platform::Handle<platform::GameObject> mainPopup;
  platform::Handle<platform::Button> rateButton;   // optional
  platform::Handle<platform::Button> closeButton;
  std::vector<platform::Handle<platform::Image>> rateStars;  // display order; each with a Button
  int starSelectedIdx = -1;

  static RatePopup* Instance();
  static bool Rated();
  static void SetRated();

  bool ShowIfAvailable(int sessionTimes, bool forceShow);
  void OnClickStartButton(int index);
  void OnClickRateButton();
  void OnClickCloseButton();
  void ShowCloseButton();
  bool IsShowing() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Zelk
