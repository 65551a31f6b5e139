/*
 * Builds the rows of one league and scrolls to the player. OnEnable calls Fill, which finds the
 * league from the stored stars, empties the list, walks the opponents backwards and adds those
 * within the league's star range, slipping the player's row in on the way. Fill then starts
 * IEScroll with the player's index in listLeaderboardItem, so that list must be complete by then.
 */
#include "screens/LeaderBoardUI.h"

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace Brinehold::Skyvolt {

namespace {

LeaderboardItem* NewRow(const LeaderboardItem& prefab, platform::GameObject& content) {
  platform::GameObject* copy = platform::Object::Instantiate(prefab.gameObject(), &content.transform());
  if (!copy) return nullptr;
  copy->SetActive(true);
  return copy->GetComponent<LeaderboardItem>();
}

void ClearChildren(platform::GameObject& content) {
  platform::Transform& t = content.transform();
  // Taken out of the list at once (destroying waits for the frame's end), so new rows are alone.
  while (t.childCount() > 0) {
    platform::GameObject& child = t.GetChild(t.childCount() - 1)->gameObject();
    child.SetActive(false);
    // Detaching is what lowers childCount; with Destroy alone the child would stay in the list and
    // the loop would not end.
    child.transform().SetParent(nullptr, false);
    platform::Object::Destroy(&child);
  }
}

}  // namespace

int LeaderBoardUI::LastStar() { return Zelk::UserData::LastStar(); }

void LeaderBoardUI::OnEnable() {
  Fill();
}

void LeaderBoardUI::Fill() {
  const GameData* data = GameData::Ins();
  LeaderboardItem* prefab = pfbItem.get();
  platform::GameObject* list = content.get();
  if (!data || !prefab || !list) return;
  int lastStar = LastStar();
  LeagueData league = data->LeaderboardData.GetLeagueStar(lastStar);
  if (platform::Text* title = lblTitle.get()) title->text = league.Name.empty() ? "LEADERBOARD" : league.Name;
  Leaderboards = data->LeaderboardData.Leaderboard;
  listLeaderboardItem.clear();
  objYou = nullptr;  // the old player row goes with the other rows
  ClearChildren(*list);

  int youCounter = -1;
  int spawned = 0;
  auto placeYou = [&](int rank) {
    LeaderboardItem* you = NewRow(*prefab, *list);
    if (!you) return;
    you->Populate(rank, "YOU", lastStar, true);
    you->gameObject().SetName("YOU_RANK_" + std::to_string(rank));
    objYou = you;
    // spawned counts the opponent rows placed so far, so it is the player's zero-based index in
    // listLeaderboardItem.
    youCounter = spawned;
    listLeaderboardItem.emplace_back(you);
  };
  int walked = 0;
  for (auto it = Leaderboards.rbegin(); it != Leaderboards.rend(); ++it) {
    ++walked;
    // Opponents outside the league are counted too, which keeps ranks those of the whole board.
    // With two opponents above the league and 50, 40 and 30 stars in it, a player at 35 gets rank
    // 5 and the row with 30 gets 6.
    int r = walked + (objYou ? 1 : 0);
    if (it->Star < league.MinStar || it->Star > league.MaxStar) continue;
    int rank = r;
    // The test is strict, so the player goes below opponents with equal stars.
    if (it->Star < lastStar && !objYou) {
      placeYou(r);
      rank = r + 1;
    }
    LeaderboardItem* row = NewRow(*prefab, *list);
    if (!row) continue;
    row->Populate(rank, std::string(it->DisplayName()), it->Star, false);
    row->gameObject().SetName("RANK_" + std::to_string(rank));
    listLeaderboardItem.emplace_back(row);
    ++spawned;
  }
  // The player below every row of the league: last, with the rank on the whole board (which is
  // one past the last opponent only when the player is below everyone).
  if (!objYou) placeYou(data->LeaderboardData.GetRank(lastStar));
  StartCoroutine(IEScroll(youCounter));
}

platform::Routine LeaderBoardUI::IEScroll(int youCounter) {
  co_await platform::NextFrame{};
  platform::ScrollRect* view = scroll.get();
  platform::GameObject* list = content.get();
  if (!view || !list) co_return;
  if (youCounter == static_cast<int>(listLeaderboardItem.size()) - 1) {
    view->SetNormalizedPosition({0, 0});
  } else if (youCounter > 0) {
    // Index 6 gives (6 - 4) * 150 = 300. An index below 4 gives a negative offset, which is why
    // Clamp follows.
    if (auto* rect = list->GetComponent<platform::RectTransform>()) rect->anchoredPosition = {rect->anchoredPosition.x, (youCounter - 4) * RowHeight};
    view->Clamp();
  } else {
    view->SetNormalizedPosition({0, 1});
  }
}

}  // namespace Brinehold::Skyvolt
