// EventDefine: the game's event payloads. Each nested record is its own event on the EventDispatcher;
// a listener subscribes by the payload type. Who raises each and who hears it:
//
//   OnStartGame            home screen play button -> plane run and fire, guards, drones, screens
//   OnGamePause            in-run settings (true) / settings popup close (false) -> control and fire
//   OnEndGame              the collector's EndGame, always isWin true -> control off, statistics, screens
//   OnSwitchCurrencyBar    screen changes -> the top currency bar
//   OnGoalTriggered        the goal stage, each time a collector touches it -> the goal camera
//   OnSpeedChanged         speed zones -> forward speed (perc: percent change)
//   OnBuyFireRate          home fire-rate upgrade -> the collector's first fire-rate buy
//   OnBuyYear              home year upgrade -> the collector's first year buy
//   OnCollectDouble        double-plane rewards -> collectors, home double button
//   OnGetHighScore         a pillar touched by the collector (its row) -> the high-score rule
//   OnDroneCollected       drone table and drone rewards -> the drone collector
//   OnGetDrone             drone offer claim -> home drone button
//   OnInitPlane            year upgrade, plane unlocks -> the collector rebuilds the plane
//   OnInitPlaneProgression plane upgrades and unlocks -> year progress bars, battery table icons
//   OnInitModelEndGame     declared for the end-of-run model screen; nothing raises or hears it
//   OnInitRewardModelUI    the end trigger -> the reward-plane screen
//   OnContineusEndGame     reward-plane screen claim -> the end-of-run screens go on
//   OnInitOfferYear        weapon offer claim, plane unlocks -> home year-offer button
#pragma once

#include "core/IEventParam.h"

namespace Brinehold::Skyvolt {

class EventDefine {
 public:
  struct OnStartGame : Zelk::IEventParam {};

  struct OnGamePause : Zelk::IEventParam {
    bool isPause = false;  // true: pause the run; false: resume it
    OnGamePause() = default;
    explicit OnGamePause(bool pause) : isPause(pause) {}
  };

  struct OnEndGame : Zelk::IEventParam {
    bool isWin = false;  // the run was won (every run is)
    OnEndGame() = default;
    explicit OnEndGame(bool win) : isWin(win) {}
  };

  struct OnSwitchCurrencyBar : Zelk::IEventParam {
    bool isActiveAll = false;        // show the whole currency bar
    bool isActiveLevelText = false;  // show the level text in it
    OnSwitchCurrencyBar() = default;
    OnSwitchCurrencyBar(bool all, bool levelText) : isActiveAll(all), isActiveLevelText(levelText) {}
  };

  struct OnGoalTriggered : Zelk::IEventParam {};

  struct OnSpeedChanged : Zelk::IEventParam {
    int perc = 0;  // percent by which the forward speed changes
    OnSpeedChanged() = default;
    explicit OnSpeedChanged(int percent) : perc(percent) {}
  };

  struct OnBuyFireRate : Zelk::IEventParam {
    float fireRate = 0;  // shots per second bought
    OnBuyFireRate() = default;
    explicit OnBuyFireRate(float rate) : fireRate(rate) {}
  };

  struct OnBuyYear : Zelk::IEventParam {
    float year = 0;  // years bought
    OnBuyYear() = default;
    explicit OnBuyYear(float years) : year(years) {}
  };

  struct OnCollectDouble : Zelk::IEventParam {};

  struct OnGetHighScore : Zelk::IEventParam {
    int highScore = 0;  // the row index of the pillar that stopped the plane
    OnGetHighScore() = default;
    explicit OnGetHighScore(int row) : highScore(row) {}
  };

  struct OnDroneCollected : Zelk::IEventParam {
    int droneLevel = 0;  // level of the drone to set up
    OnDroneCollected() = default;
    explicit OnDroneCollected(int level) : droneLevel(level) {}
  };

  struct OnGetDrone : Zelk::IEventParam {};

  struct OnInitPlane : Zelk::IEventParam {};

  struct OnInitPlaneProgression : Zelk::IEventParam {
    float year = 0;      // the plane's current year
    float nextYear = 0;  // the year of the next model
    OnInitPlaneProgression() = default;
    OnInitPlaneProgression(float current, float next) : year(current), nextYear(next) {}
  };

  struct OnInitModelEndGame : Zelk::IEventParam {
    int modelLevel = 0;  // plane model level
    OnInitModelEndGame() = default;
    explicit OnInitModelEndGame(int level) : modelLevel(level) {}
  };

  struct OnInitRewardModelUI : Zelk::IEventParam {};

  struct OnContineusEndGame : Zelk::IEventParam {
    bool contineus = false;  // go on with the end-of-run screens
    OnContineusEndGame() = default;
    explicit OnContineusEndGame(bool goOn) : contineus(goOn) {}
  };

  struct OnInitOfferYear : Zelk::IEventParam {};
};

}  // namespace Brinehold::Skyvolt
