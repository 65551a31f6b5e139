/*
 * Plays the player's climb on the board as a chain of coroutines and tween callbacks. OnEnable
 * fills the list at the old stars and starts IEShow, which scrolls to the player and then awaits
 * ChangeLeaderboard. That hides the real row, moves a copy or the list under it, and starts the
 * two counters beside the move. The move's end calls ActionCompletedAnim, which puts the real row
 * in its new place, stores the stars and schedules HideLeaderboard. LastStar must keep the old
 * value until then, since the steps before it read it.
 */
#include "screens/LeaderboardPopup.h"

#include <algorithm>

#include "core/Logs.h"
#include "data/GameData.h"
#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "screens/UICtrl.h"

namespace Brinehold::Skyvolt {

namespace {

using Zelk::UserData;

LeaderboardItem* NewRow(const LeaderboardItem& prefab, platform::Transform& parent) {
  platform::GameObject* copy = platform::Object::Instantiate(prefab.gameObject(), &parent);
  if (!copy) return nullptr;
  copy->SetActive(true);
  return copy->GetComponent<LeaderboardItem>();
}

// Children are taken from the end and detached before Destroy; detaching lowers childCount, so the
// loop ends and the new rows get sibling indices from 0.
void ClearChildren(platform::GameObject& content) {
  platform::Transform& t = content.transform();
  while (t.childCount() > 0) {
    platform::GameObject& child = t.GetChild(t.childCount() - 1)->gameObject();
    child.SetActive(false);
    child.transform().SetParent(nullptr, false);
    platform::Object::Destroy(&child);
  }
}

platform::RectTransform* RectOf(platform::GameObject* o) { return o ? o->GetComponent<platform::RectTransform>() : nullptr; }

}  // namespace

int LeaderboardPopup::LastStar() { return UserData::LastStar(); }

void LeaderboardPopup::OnEnable() {
  climbing_ = false;
  if (!pfbItem || !content) return;  // not set up yet (the scene is still building it)
  Fill();
  StartCoroutine(IEShow());
}

void LeaderboardPopup::Fill() {
  const GameData* data = GameData::Ins();
  LeaderboardItem* prefab = pfbItem.get();
  platform::GameObject* list = content.get();
  if (!data || !prefab || !list) return;
  int lastStar = LastStar();
  Leaderboards = data->LeaderboardData.Leaderboard;
  listLeaderboardItem.clear();
  // ClearChildren reaches only rows under the list, so a player row that sits elsewhere is
  // destroyed on its own.
  if (LeaderboardItem* you = objYou.get())
    if (!you->transform().IsChildOf(list->transform())) platform::Object::Destroy(&you->gameObject());
  objYou = nullptr;
  ClearChildren(*list);

  int r = 1;
  for (auto it = Leaderboards.rbegin(); it != Leaderboards.rend(); ++it) {
    LeaderboardItem* row = NewRow(*prefab, list->transform());
    if (!row) continue;
    // The opponent's row already exists here, so the player's row takes its sibling index and
    // pushes it down. With opponents at 50, 40 and 30 and the player at 35, the ranks are 1, 2, 3
    // for the player and 4. Equal stars leave the player below.
    if (it->Star < lastStar && !objYou) {
      if (LeaderboardItem* you = NewRow(*prefab, list->transform())) {
        you->transform().SetSiblingIndex(row->transform().GetSiblingIndex());
        you->Populate(r, "YOU", lastStar, true);
        you->gameObject().SetName("YOU_RANK_" + std::to_string(r));
        objYou = you;
        listLeaderboardItem.emplace_back(you);
        ++r;
      }
    }
    row->Populate(r, std::string(it->DisplayName()), it->Star, false);
    row->gameObject().SetName("RANK_" + std::to_string(r));
    listLeaderboardItem.emplace_back(row);
    ++r;
  }
  if (!objYou)
    if (LeaderboardItem* you = NewRow(*prefab, list->transform())) {
      you->Populate(r, "YOU", lastStar, true);
      you->gameObject().SetName("YOU_RANK_" + std::to_string(r));
      objYou = you;
      listLeaderboardItem.emplace_back(you);
    }
}

platform::Routine LeaderboardPopup::IEShow() {
  co_await platform::NextFrame{};
  int youCounter = 0;
  // youCounter is the player's place counted from 1, so the last row equals the list's size; 0
  // means no player row was found.
  for (size_t i = 0; i < listLeaderboardItem.size(); ++i)
    if (listLeaderboardItem[i] == objYou) youCounter = static_cast<int>(i) + 1;
  platform::ScrollRect* view = scroll.get();
  if (view) {
    if (youCounter == static_cast<int>(listLeaderboardItem.size())) {
      view->SetNormalizedPosition({0, 0});
    } else if (platform::RectTransform* rect = RectOf(content.get())) {
      // Place 10 gives (10 - 4) * 85 = 510; places below 4 give a negative offset, hence the
      // Clamp.
      rect->anchoredPosition = {rect->anchoredPosition.x, (youCounter - 4) * RowHeight};
      view->Clamp();
    }
  }
  co_await platform::WaitForSeconds(0.2f);
  co_await ChangeLeaderboard();
}

platform::Routine LeaderboardPopup::ChangeLeaderboard() {
  const GameData* data = GameData::Ins();
  LeaderboardItem* you = objYou.get();
  platform::GameObject* layer = youParent.get();
  // Without the pieces for the climb the popup closes at once through HideLeaderboard, so the won
  // screen still opens. LastStar is not updated on this path.
  if (!data || !you || !layer) {
    HideLeaderboard();
    co_return;
  }
  climbing_ = true;
  // The copy sits over the scroll view at the player's row, outside its clipping.
  platform::RectTransform& youRect = *you->GetComponent<platform::RectTransform>();
  platform::RectTransform* layerRect = RectOf(layer);
  platform::GameObject* copyObject = platform::Object::Instantiate(you->gameObject(), &layer->transform());
  LeaderboardItem* copy = copyObject ? copyObject->GetComponent<LeaderboardItem>() : nullptr;
  if (!copy || !layerRect) {
    HideLeaderboard();
    co_return;
  }
  copyObject->SetName("YOU_CLIMB");
  auto& copyRect = *copyObject->GetComponent<platform::RectTransform>();
  glm::vec2 scale = layerRect->placement().scale;
  // Screen distance is divided by the layer's scale to get layer units: centres 200 apart at scale
  // 2 give 100. The lower bound keeps a zero scale from dividing by zero.
  glm::vec2 offset = (youRect.screenCenter() - layerRect->screenCenter()) / glm::max(scale, glm::vec2(1e-6f));
  copyRect.SetAnchor({0.5f, 0.5f});
  // With both anchors at one point sizeDelta is the full size, so the copy matches the row
  // whatever the template's anchors were.
  copyRect.sizeDelta = youRect.size();
  copyRect.anchoredPosition = offset;
  copyObject->transform().SetLocalPosition(glm::vec3(0));
  copyObject->transform().SetLocalScale(glm::vec3(1));
  platform::Handle<LeaderboardItem> cloneYou(copy);

  int lastStar = LastStar();
  int currentStar = UserData::CurrentStar();
  lastRank_ = data->LeaderboardData.GetRank(lastStar);
  currentRank_ = data->LeaderboardData.GetRank(currentStar);
  // Positive when the player moves up: from rank 8 to rank 5 gives 3.
  int deltaRank = lastRank_ - currentRank_;
  platform::DOScale(copyObject->transform(), 1.1f, 0.3f);
  co_await platform::WaitForSeconds(0.3f);
  Zelk::Logs::Log("Current Rank:" + std::to_string(lastRank_) + "/firstChange:" + (isFirstChange() ? "True" : "False"));

  platform::RectTransform* contentRect = RectOf(content.get());
  // Lowering the content by one row height per rank brings the new place to where the old one was:
  // from 510, a climb of 3 ends at 510 - 255 = 255.
  float target = contentRect ? contentRect->anchoredPosition.y - deltaRank * RowHeight : 0;
  // The first three places can't be scrolled to the usual spot, so the list goes to its top and
  // the copy moves to the place itself: rank 1 is at 340 - 85 = 255, rank 3 at 85.
  if (currentRank_ < 4) {
    platform::DOAnchorPosY(copyRect, 340 - currentRank_ * RowHeight, 1);
    target = 0;
  }
  // Index p holds rank p + 1 before the climb, so one place down is p + 2. From rank 8 to 5,
  // indices 4 to 6 get ranks 6 to 8; index 7 is the player's own row, which Populate rewrites
  // later. This must run before ActionCompletedAnim reorders the list.
  int rows = static_cast<int>(listLeaderboardItem.size());
  // The overtaken rows move one place down.
  for (int p = std::min(lastRank_ - 1, rows - 1); p >= std::max(currentRank_ - 1, 0); --p)
    if (LeaderboardItem* row = listLeaderboardItem[p].get()) row->UpdateRank(p + 2);
  you->gameObject().SetActive(false);
  SFX::Instance()->PlayLeaderboardSound();

  // The 0.12 s per rank matches the wait in CountRankAnim, so move and count keep pace; change
  // both together. A drop in rank gives 0, not a negative time.
  float duration = std::max(deltaRank, 0) * 0.12f;
  platform::Handle<LeaderboardPopup> self(this);
  int rank = currentRank_;
  auto done = [self, rank, copyObject] {
    if (self) self->ActionCompletedAnim(rank, copyObject);
  };
  // Normally the list slides under the copy. From zero stars, or when the new rank is among the
  // last two rows, the copy rises instead: with 20 rows, ranks up to 17 slide the list.
  if (lastStar != 0 && currentRank_ <= rows - 3 && contentRect) {
    platform::DOAnchorPosY(*contentRect, target, duration).SetEase(platform::Ease::Linear).SetTarget(*this).OnComplete(done);
  } else {
    float rise = (lastStar == 0 ? deltaRank - 1 : deltaRank) * RowHeight;
    platform::DOAnchorPosY(copyRect, copyRect.anchoredPosition.y + rise, duration)
        .SetEase(platform::Ease::Linear)
        .OnComplete(done);
  }
  StartCoroutine(CountStarAnim(cloneYou));
  StartCoroutine(CountRankAnim(lastRank_, currentRank_, cloneYou));
}

platform::Routine LeaderboardPopup::CountStarAnim(platform::Handle<LeaderboardItem> cloneYou) {
  SFX::Instance()->PlayStarCountingSound();
  int from = LastStar();
  int to = UserData::CurrentStar();
  // The steps share about 0.3 s: from 10 to 16 stars each waits 0.05 s. Equal values would divide
  // by zero, so they wait 0.
  float step = to > from ? 0.3f / static_cast<float>(to - from) : 0;
  for (int s = from; s <= to; ++s) {
    if (LeaderboardItem* copy = cloneYou.get()) copy->UpdateStar(s, true, 0.03f);
    co_await platform::WaitForSeconds(step);
  }
  SFX::Instance()->StopAudio();
}

platform::Routine LeaderboardPopup::CountRankAnim(int LastRank, int CurrentRank,
                                                  platform::Handle<LeaderboardItem> cloneYou) {
  // Both ends are shown: 8 to 5 makes four steps, about 0.48 s, before the win sound. If the rank
  // got worse the loop is skipped and the sound plays at once.
  for (int k = LastRank; k >= CurrentRank; --k) {
    if (LeaderboardItem* copy = cloneYou.get()) copy->UpdateRank(k);
    co_await platform::WaitForSeconds(0.12f);
  }
  SFX::Instance()->PlayWinSound();
}

void LeaderboardPopup::ActionCompletedAnim(int CurrentRank, platform::GameObject* cloneYou) {
  LeaderboardItem* you = objYou.get();
  int currentStar = UserData::CurrentStar();
  if (you) {
    // Rank 5 becomes index 4. The upper bound also keeps the insert below valid, because the list
    // is one shorter after the erase.
    int index = std::clamp(CurrentRank - 1, 0, static_cast<int>(listLeaderboardItem.size()) - 1);
    you->transform().SetSiblingIndex(index);
    // The handle moves in the list as the row moved among its siblings, so listLeaderboardItem
    // stays in display order.
    auto at = std::find(listLeaderboardItem.begin(), listLeaderboardItem.end(), objYou);
    if (at != listLeaderboardItem.end()) {
      listLeaderboardItem.erase(at);
      listLeaderboardItem.insert(listLeaderboardItem.begin() + index, objYou);
    }
    you->Populate(CurrentRank, "YOU", currentStar, true);
    you->gameObject().SetName("YOU_RANK_" + std::to_string(CurrentRank));
    you->gameObject().SetActive(true);
  }
  // From here on LastStar equals the current stars, so the next Fill starts the player at the new
  // place.
  UserData::SetLastStar(currentStar);
  climbing_ = false;
  if (cloneYou)
    platform::DOScale(cloneYou->transform(), 1.0f, 0.5f).OnComplete([cloneYou] { platform::Object::Destroy(cloneYou); });
  platform::Handle<LeaderboardPopup> self(this);
  Invoke("HideLeaderboard", 2, [self] {
    if (self) self->HideLeaderboard();
  });
}

// Both the finished climb and the early exits of ChangeLeaderboard end here, so climbing_ is
// cleared here as well.
void LeaderboardPopup::HideLeaderboard() {
  climbing_ = false;
  gameObject().SetActive(false);
  if (!platform::Engine::HasCurrent()) return;
  if (UICtrl* ctrl = platform::Engine::Current().FindObjectOfType<UICtrl>()) ctrl->InitEndGameUI(true);
}

}  // namespace Brinehold::Skyvolt
