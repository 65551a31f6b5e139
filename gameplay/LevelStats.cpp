/*
 * Connects the run's counters to the rest of the game. Start subscribes to the two events and
 * finds the component that SendInfo later reports to, while the two Add methods store what
 * LevelSpawner::SpawnPhase3 hands over as it builds the pillar rows. The high score itself is kept
 * in UserData, so only the once-per-run flag lives here.
 */
#include "gameplay/LevelStats.h"

#include "core/EventDispatcherExtension.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "services/Tracking.h"

namespace Brinehold::Skyvolt {

void LevelStats::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(this, &LevelStats::SendInfo, false);
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnGetHighScore>(this, &LevelStats::TurnOnScoreBoard, true);
  if (!endGameUI) {
    // The end-of-run screen is usually hidden when the run starts, so inactive objects count too.
    platform::Engine::Current().ForEachLoadedObject([this](platform::GameObject& o) {
      for (const auto& c : o.components())
        if (dynamic_cast<EndGameInfoReceiver*>(c.get())) {
          endGameUI = c.get();
          return false;
        }
      return true;
    });
  }
  Zelk::Tracking::SetUserProperty("skin_own", "plane_" + std::to_string(Zelk::UserData::PlaneLevel()));
}

void LevelStats::SendInfo(EventDefine::OnEndGame e) {
  if (!e.isWin) return;
  auto* receiver = dynamic_cast<EndGameInfoReceiver*>(endGameUI.get());
  if (!receiver) return;
  receiver->GetEndGameInfo(EndGameInfo.CashCollected, EndGameInfo.TotalBulletSpawn);
}

void LevelStats::TurnOnScoreBoard(EventDefine::OnGetHighScore e) {
  // With 4 stored, a reported 6 is saved; an 8 reported later in the same run is dropped, because
  // the flag is already set.
  if (isGetHighScore || Zelk::UserData::GetHighScore() >= e.highScore) return;
  isGetHighScore = true;
  Zelk::UserData::SaveHighScore(e.highScore);
}

void LevelStats::AddHighScorePos(const glm::vec3& point) { scoreBoardsPos.push_back(point); }

void LevelStats::AddHighScoreCtrl(platform::GameObject* board, platform::GameObject* parent) {
  scoreBoard = board;
  scoreParentTrans = parent;
}

}  // namespace Brinehold::Skyvolt
