// BoxRewardItem: one closed box of the mystery-box screen. A tap opens it with a key: the box shakes
// (about 1.3 s), squashes, and its lid lifts off to show the prize. A box revealed without a key (the
// rest of the boxes on continue) opens the same way, dimmed.
//
// What callers may rely on:
// - callbackBefore runs at once when the opening starts (before the shake), callbackAfter when the
//   lid has lifted; both get (this box, claimed). The prize is filled in by callbackAfter's owner.
// - A box opens once: later taps and PlayAnim calls do nothing.
// - The animations run on real time and are tied to the box (they die with it).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class BoxRewardItem : public platform::Component {
 public:
  using Callback = std::function<void(BoxRewardItem*, bool claimed)>;

  static constexpr float kShakeAngle = 7.5f;   // degrees either side
  static constexpr float kStep = 0.1f;         // seconds of one swing
  static constexpr int kSwings = 5;            // there-and-back swings
  static constexpr float kLidLift = 200;       // canvas units
  static constexpr float kLidTime = 0.25f;     // seconds

  platform::Handle<platform::GameObject> lidBox;      // the lid (lifted and hidden when opened)
  platform::Handle<platform::Button> btnSelect;       // tap area
  platform::Handle<platform::Text> text;              // the prize amount
  platform::Handle<platform::Image> imgReward;        // prize picture
  platform::Handle<platform::Image> imgRewardSkip;    // dimmed cover of the prize opened without a key
  platform::Handle<platform::Image> imgBoxSkip;       // dimmed cover of the box opened without a key
  platform::Handle<platform::GameObject> vfxObject;   // sparkle behind the prize
  Callback callbackBefore, callbackAfter;

  BoxRewardItem() = default;
  BoxRewardItem(const BoxRewardItem& other);

  void Init(Callback before, Callback after);
  void SetInteractableButton(bool interactable);
  void PlayAnim(bool claimed);
  void ActionShowReward() { PlayAnim(false); }
  // Shows the prize's picture and its amount text.
  void Populate(std::shared_ptr<platform::Sprite> picture, const std::string& amount);
  std::shared_ptr<platform::Sprite> ImageReward() const;

  bool opened() const { return opened_; }
  bool revealed() const { return revealed_; }  // the lid is off

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Reveal(bool claimed);
  bool opened_ = false;
  bool revealed_ = false;
};

}  // namespace Brinehold::Skyvolt
