// LevelStats: the scene singleton that keeps the run's statistics and applies the high-score rule.
// One per game scene, so every run starts from zero.
//
//   LevelStats::Instance()->EndGameInfo.TotalBulletSpawn++;   // a plane shot was fired
//
// On OnEndGame(true) it hands CashCollected and TotalBulletSpawn to the end-of-run screen (any
// component of the loaded scenes implementing EndGameInfoReceiver, inactive ones included, when
// endGameUI is not set). On OnGetHighScore(row) it stores the row as the new high score when it is
// strictly above the stored one, at most once per run.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/SingletonBehaviour.h"
#include "gameplay/EventDefine.h"
#include "gameplay/PlayerEndGameInfo.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

class LevelStats : public Zelk::SingletonBehaviour<LevelStats> {
 public:
  // What the end-of-run screen implements to receive the statistics.
  class EndGameInfoReceiver {
   public:
    virtual ~EndGameInfoReceiver() = default;
    virtual void GetEndGameInfo(uint64_t cashCollected, int32_t totalBulletSpawn) = 0;
  };

  PlayerEndGameInfo EndGameInfo;                      // statistics of the current run
  bool IsEndGame = false;                             // nothing sets or reads it
  // The end-of-run screen: a component that is an EndGameInfoReceiver; set in the scene, looked up at
  // first run when empty.
  platform::Handle<platform::Component> endGameUI;
  std::vector<glm::vec3> scoreBoardsPos;              // marker point of each pillar row (nothing reads them)
  platform::Handle<platform::GameObject> scoreBoard;        // the high-score marker, when placed
  platform::Handle<platform::GameObject> scoreParentTrans;  // its parent
  bool isGetHighScore = false;                        // true once this run stored a new high score

  // First run: the listeners, the end-of-run screen, and the analytics user property "skin_own".
  void Start() override;
  // OnEndGame: passes the statistics to the end-of-run screen when isWin.
  void SendInfo(EventDefine::OnEndGame e);
  // OnGetHighScore: the high-score rule.
  void TurnOnScoreBoard(EventDefine::OnGetHighScore e);
  void AddHighScorePos(const glm::vec3& point);
  void AddHighScoreCtrl(platform::GameObject* board, platform::GameObject* parent);
};

}  // namespace Brinehold::Skyvolt
