// LeaderboardItem: one row of a leaderboard: rank, name and stars on a background; the player's
// row ("YOU") has its own background and text colour. The star number can bump when it changes.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

class LeaderboardItem : public platform::Component {
 public:
  std::shared_ptr<platform::Sprite> sprItemDefault, sprItemActive;  // opponent / player background
  platform::Handle<platform::Image> imgBG;
  platform::Color colorItemDefault = platform::Color::Hex(0x2f4470);  // background tint of an opponent
  platform::Color colorItemActive = platform::Color::Hex(0xff9f1c);   // ... of the player
  platform::Handle<platform::Text> lblRank, lblName, lblStar;
  platform::Color fntMatetialDefault = platform::Color::Hex(0x1d2a44);  // outline look of an opponent
  platform::Color fntMatetialActive = platform::Color::Hex(0x7a3d00);   // outline look of the player
  platform::Color fntColorActive = platform::Color::Hex(0xffd54f);      // player's name and stars
  platform::Tween tween;   // the star label's bump, while it runs

  void Populate(int rank, const std::string& playerName, int star, bool isYou);
  void UpdateRank(int rank);
  // With IsAnimate (and no bump running) the stars stretch to 1.5 high in `duration` and back.
  void UpdateStar(int Star, bool IsAnimate, float duration);
  bool isYou() const { return isYou_; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  bool isYou_ = false;
};

}  // namespace Brinehold::Skyvolt
