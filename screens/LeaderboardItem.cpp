/*
 * Fills a leaderboard row and bumps its star number. Populate sets the whole look, leaving the
 * rank to UpdateRank; afterwards UpdateRank and UpdateStar can each change one number without
 * touching colours or background.
 */
#include "screens/LeaderboardItem.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void LeaderboardItem::Populate(int rank, const std::string& playerName, int star, bool isYou) {
  isYou_ = isYou;
  if (platform::Image* bg = imgBG.get()) {
    bg->sprite = isYou ? sprItemActive : sprItemDefault;
    bg->color = isYou ? colorItemActive : colorItemDefault;
  }
  UpdateRank(rank);
  if (platform::Text* name = lblName.get()) {
    name->text = playerName;
    name->color = isYou ? fntColorActive : platform::Color::White();
    name->outlineColor = isYou ? fntMatetialActive : fntMatetialDefault;
  }
  if (platform::Text* stars = lblStar.get()) {
    stars->text = std::to_string(star);
    stars->color = isYou ? fntColorActive : platform::Color::White();
    stars->outlineColor = isYou ? fntMatetialActive : fntMatetialDefault;
  }
}

void LeaderboardItem::UpdateRank(int rank) {
  if (platform::Text* label = lblRank.get()) label->text = std::to_string(rank);
}

void LeaderboardItem::UpdateStar(int Star, bool IsAnimate, float duration) {
  platform::Text* stars = lblStar.get();
  if (!stars) return;
  stars->text = std::to_string(Star);
  // The text is already set, so a call during a running bump still shows its number and only goes
  // without a bump of its own.
  if (!IsAnimate || tween.IsActive()) return;
  platform::Handle<LeaderboardItem> self(this);
  // Two yoyo loops are one stretch and one return, each lasting duration: 0.03 takes 0.06 s in
  // all.
  tween = platform::DOScaleY(stars->transform(), 1.5f, duration)
              .SetLoops(2, platform::LoopType::Yoyo)
              .OnComplete([self] {
                if (self) self->tween = platform::Tween();
              });
}

void LeaderboardItem::RemapReferences(const platform::CloneMap& map) {
  imgBG = map.Remap(imgBG);
  lblRank = map.Remap(lblRank);
  lblName = map.Remap(lblName);
  lblStar = map.Remap(lblStar);
  // A copied row must not keep the source's bump: while that tween was active, UpdateStar on the
  // copy would start none.
  tween = platform::Tween();
}

}  // namespace Brinehold::Skyvolt
