/*
 * Plays the progress gained towards the next item after a run. Init works out the gain, Show
 * animates a cover image that shrinks as progress grows, and Finish saves the new progress. A
 * completed item goes through the offer popup before the badge flies to its place; otherwise the
 * badge flies at once. The callback given to Init is what lets the caller go on, so the paths
 * without an item, a badge or a target call it too.
 */
#include "screens/ItemProgressionUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/Transform.h"
#include "platform/render/PictureRegistry.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/UICtrl.h"

namespace Brinehold::Skyvolt {

using Zelk::UserData;

namespace {

// Without game data this gives a default item, which Init treats like the end of the item chain if
// it is blank.
ItemProgressionInfo CurrentItem() {
  const GameData* data = GameData::Ins();
  return data ? data->itemProgressionData.GetItemProgressionInfo(UserData::ItemProgressLevel()) : ItemProgressionInfo{};
}

// All three fields must be blank: an item that has a name but no picture still counts.
bool IsEmpty(const ItemProgressionInfo& info) {
  return info.Name.empty() && info.Avatar.empty() && info.progressAddValue == 0;
}

}  // namespace

ItemProgressionUI::ItemProgressionUI(const ItemProgressionUI& other)
    : Component(other), title(other.title), mainTrs(other.mainTrs), itemName(other.itemName),
      itemProgressTxt(other.itemProgressTxt), mainImg(other.mainImg), progressImg(other.progressImg),
      targetHandPlace(other.targetHandPlace) {}

void ItemProgressionUI::RemapReferences(const platform::CloneMap& map) {
  title = map.Remap(title);
  mainTrs = map.Remap(mainTrs);
  itemName = map.Remap(itemName);
  itemProgressTxt = map.Remap(itemProgressTxt);
  mainImg = map.Remap(mainImg);
  progressImg = map.Remap(progressImg);
  targetHandPlace = map.Remap(targetHandPlace);
}

void ItemProgressionUI::Init(std::function<void()> showOffercallback) {
  animShowOfferCallback = std::move(showOffercallback);
  const ItemProgressionInfo info = CurrentItem();
  // With nothing to progress towards, the panel hides and the caller goes on at once.
  if (IsEmpty(info)) {
    gameObject().SetActive(false);
    if (animShowOfferCallback) animShowOfferCallback();
    return;
  }
  // The table holds percent while the save and the fill work with fractions: 25 becomes 0.25.
  addValue = info.progressAddValue / 100.0f;
  if (platform::GameObject* badge = mainTrs.get()) badge->SetActive(true);
  Show();
}

void ItemProgressionUI::Show() {
  currentPer = UserData::ItemProgression();
  gameObject().SetActive(true);
  const ItemProgressionInfo info = CurrentItem();
  if (platform::Text* t = itemName.get()) t->text = info.Name;
  auto picture = info.Avatar.empty() ? nullptr : platform::PictureRegistry::Get(info.Avatar);
  for (platform::Image* img : {mainImg.get(), progressImg.get()}) {
    if (!img) continue;
    img->sprite = picture;
    // A missing picture shows nothing rather than a plain block.
    img->SetEnabled(picture != nullptr);
  }
  platform::Image* fill = progressImg.get();
  // Without the cover image no tween would run to its end, so Finish is called directly to save
  // the progress and go on.
  if (!fill) {
    Finish();
    return;
  }
  // The fill is the part still missing, not the part reached: a saved progress of 0.25 gives a
  // fill of 0.75.
  fill->SetFillAmount(1 - currentPer);
  UpdateHandProgressText();
  // With 0.5 saved and 0.25 gained, the cover shrinks from 0.5 to 0.25 and the text climbs from
  // 50% to 75%. A gain beyond the end, such as 0.9 plus 0.25, stops at 0.
  const float end = std::max(0.0f, 1 - currentPer - addValue);
  platform::Handle<ItemProgressionUI> self(this);
  platform::DOFillAmount(*fill, end, kFillTime)
      .SetEase(platform::Ease::OutCirc)
      .SetUpdate(true)
      .OnUpdate([self] {
        if (self) self->UpdateHandProgressText();
      })
      .OnComplete([self] {
        if (self) self->Finish();
      });
}

void ItemProgressionUI::Finish() {
  // The gain must be saved once and the offer opened once, so a repeated call does nothing.
  if (isFinishHandAnim) return;
  isFinishHandAnim = true;
  UpdateHandProgressText();
  UserData::SetItemProgression(currentPer + addValue);
  const platform::Image* fill = progressImg.get();
  // Without the cover image the remainder is computed with the same formula that sets the tween's
  // end in Show.
  const float left = fill ? fill->fillAmount() : std::max(0.0f, 1 - currentPer - addValue);
  // A small remainder counts as complete, because sums of float fractions may miss 0 by a hair.
  if (left <= kComplete) {
    UserData::SetCanGetCurrentProgressItem(true);
    platform::Handle<ItemProgressionUI> self(this);
    UICtrl* ui = UICtrl::Instance();
    // The flight is handed to the popup as a callback, so it can follow the offer; without a
    // UICtrl it starts right away. The handle covers the panel being gone by then.
    auto fly = [self] {
      if (self) self->ShowBonusUIAnim();
    };
    if (ui)
      ui->InitItemOfferPopup(fly);
    else
      fly();
    return;
  }
  if (platform::GameObject* t = title.get()) t->SetActive(false);
  ShowBonusUIAnim();
}

void ItemProgressionUI::UpdateHandProgressText() {
  const platform::Image* fill = progressImg.get();
  if (!fill) return;
  float left = fill->fillAmount();
  // The cast below drops decimals, so a tiny remainder would read 99%. Setting it to 0 makes the
  // text agree with Finish, which treats the item as complete.
  if (left <= kComplete) left = 0;
  if (platform::Text* t = itemProgressTxt.get())
    t->text = fmt::format("{}%", static_cast<int>((1 - left) * 100));
}

void ItemProgressionUI::ShowBonusUIAnim() {
  // One flight per instance, so the caller's callback is not run a second time.
  if (flown_) return;
  flown_ = true;
  platform::GameObject* badge = mainTrs.get();
  platform::GameObject* target = targetHandPlace.get();
  auto done = [self = platform::Handle<ItemProgressionUI>(this)] {
    if (self && self->animShowOfferCallback) self->animShowOfferCallback();
  };
  // A badge that is missing or not visible has nothing to animate, and the caller still has to be
  // told.
  if (!badge || !target || !badge->activeInHierarchy()) {
    done();
    return;
  }
  platform::Transform& t = badge->transform();
  platform::Sequence fly = platform::Tweens::Sequence();
  auto* rect = badge->GetComponent<platform::RectTransform>();
  auto* place = target->GetComponent<platform::RectTransform>();
  // Anchored positions are used when both objects have a RectTransform; otherwise the badge moves
  // by local position.
  if (rect && place)
    fly.Append(platform::DOAnchorPos(*rect, place->anchoredPosition, kFlyTime));
  else
    fly.Append(platform::DOLocalMove(t, target->transform().localPosition(), kFlyTime));
  // Appended, so it starts after the move: the flight takes twice kFlyTime, and the callback runs
  // once both parts are over.
  fly.Append(platform::DOScale(t, target->transform().localScale(), kFlyTime));
  fly.AppendCallback(done);
  fly.SetTarget(t);
  fly.SetUpdate(true);
}

}  // namespace Brinehold::Skyvolt
