// UserData: the one place that names the player's saved state. Every member reads or writes one
// entry of the secure store at the moment it is called: nothing is cached, loaded or flushed.
// A fresh installation reads the defaults below; no entry is written until its first change (except
// "FirstSession").
//
// Reads never throw: an entry that cannot be deciphered logs one error line naming its key and reads
// as its default; the entry is left exactly as it is (a later write of that value replaces it).
// Writes throw platform::StorageError when the store refuses them (the store has logged why).
// Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/IEventParam.h"
#include "persistence/SecureData.h"

namespace Zelk {

class UserData : public Core::Data::SecureData {
 public:
  // Raised after every write of the cash balance.
  struct OnCashChanged : IEventParam {
    bool showCounting = false;  // the cash display counts to the new balance (true) or jumps (false)
    OnCashChanged() = default;
    explicit OnCashChanged(bool counting) : showCounting(counting) {}
  };

  // Cash balance ("CurrentCash", default 0). SetCash stores the value as given (callers do the
  // arithmetic and the balance check) and then raises OnCashChanged{showCountingEff}.
  static uint64_t CurrentCash();
  static void SetCash(uint64_t value, bool showCountingEff);

  // Level to play next, 1-based ("CurrentLevel", default 1).
  static int32_t CurrentLevel();
  static void IncreaseCurrentLevel();
  static void SetLevel(int32_t levelName);

  // Run counter ("PlayTimes", default 0): +1 at a run's start and +1 at its end.
  static uint64_t PlayTimes();
  static void SetPlayTimes(uint64_t value);
  static void IncreasePlayTimes();

  static int32_t CurrentStar();  // "CurrentStar", default 0: stars earned (leaderboard score)
  static void SetCurrentStar(int32_t value);
  static int32_t LastStar();     // "LastStar", default 0: stars already shown on the leaderboard
  static void SetLastStar(int32_t value);
  static int32_t GetHighScore();  // "HighScore", default 0: best score-board row reached
  static void SaveHighScore(int32_t value);

  // The price rises ("...CostAdded") have no writer and are never stored: a save made under another
  // step keeps the prices it holds and rises by today's step from its next purchase.
  // Fire rate: bonus ("RateAdded", default 6), upgrades bought ("RateLevel", 0), next price
  // ("RateCost", 100), price rise per upgrade ("FireRateCostAdded", 25, read only).
  static float FireRateAdded();
  static void SetFireRateAdded(float value);
  static int32_t FireRateLevel();
  static void SetFireRateLevel(int32_t value);
  static int32_t FireRateCost();
  static void SetFireRateCost(int32_t value);
  static int32_t FireRateCostAdded();

  // Fire range: "RangeAdded" (7), "RangeLevel" (0), "RangeCost" (100), "FireRangeCostAdded" (25, read only).
  static float FireRangeAdded();
  static void SetFireRangeAdded(float value);
  static int32_t FireRangeLevel();
  static void SetFireRangeLevel(int32_t value);
  static int32_t FireRangeCost();
  static void SetFireRangeCost(int32_t value);
  static int32_t FireRangeCostAdded();

  static float DamageAdded();  // "DamageAdded", default 1: permanent damage bonus
  static void SetDamageAdded(float value);

  // Years: on top of the current model's base year ("YearAdded", 0), upgrades bought ("YearLevel",
  // 0), next price ("YearCost", 100), price rise ("YearCostAdded", 25, read only).
  static int32_t YearAdded();
  static void SetYearAdded(int32_t value);
  static int32_t YearLevel();
  static void SetYearLevel(int32_t value);
  static int32_t YearCost();
  static void SetYearCost(int32_t value);
  static int32_t YearCostAdded();
  // Highest total year reached in any run ("HighestNumberYearInGame", default 1900).
  static int32_t HighestNumberYearInGame();
  static void SetHighestNumberYearInGame(int32_t value);

  static int32_t PlaneLevel();  // "PlaneLevel", default 0: index of the current plane model
  static void SetPlaneLevel(int32_t value);
  static int32_t PlaneInforLevel();  // "PlaneInforLevel", default 0: model on the information panel
  static void SetPlaneInforLevel(int32_t value);

  // Income: "IncomeLevel" (0), "IncomeAdded" (1), "IncomeMultiplier" (0.02, read only),
  // "IncomeCost" (100), "IncomeCostAdded" (25, read only).
  static int32_t IncomeLevel();
  static void SetIncomeLevel(int32_t value);
  static float IncomeAdded();
  static void SetIncomeAdded(float value);
  static float IncomeMultiplier();
  static int32_t IncomeCost();
  static void SetIncomeCost(int32_t value);
  static int32_t IncomeCostAdded();

  static int32_t PlaneDouble();  // "DoublePlane", default 0: 1 while a second plane flies along
  static void SetPlaneDouble(int32_t value);
  static int32_t DroneOffer();   // "DroneOffer", default -1: drone level granted for the run, -1 none
  static void SetDroneOffer(int32_t value);

  static int32_t ItemProgressLevel();  // "ItemProgressLevel", default 0
  static void SetItemProgressLevel(int32_t value);
  static float ItemProgression();      // "ItemProgression", default 0: fraction 0..1 of the item earned
  static void SetItemProgression(float value);
  static bool CanGetCurrentProgressItem();  // "CanGetCurrentProgressItem", default false
  static void SetCanGetCurrentProgressItem(bool value);
  static bool ShowOfferWeapon();  // "ShowOfferWeapon", default true
  static void SetShowOfferWeapon(bool value);

  // True exactly once per installation: the first read writes the entry (as false).
  static bool FirstSession();
  // Last push-messaging registration token ("FCMToken"); written only.
  static void SetFCMToken(std::string_view token);

  // Plane-model rule. `baseYears[i]` is the base year of catalogue model i, ascending.
  struct PlaneModel {
    int32_t planeLevel = 0;
    int32_t yearAdded = 0;
    bool changed = false;  // a later model was reached
  };
  // The model for a total year, starting from model `planeLevel`: the highest later model whose base
  // year the total reaches (only the next one when `nextModelOnly`), with yearAdded =
  // trunc(total) - trunc(that base year); unchanged when no later model is reached or planeLevel is
  // not a model of the table.
  static PlaneModel PlaneModelForTotal(int32_t planeLevel, double totalYear, std::span<const float> baseYears,
                                       bool nextModelOnly = false);
  // Applies the rule to the saved "PlaneLevel" and "YearAdded" (total = base year of PlaneLevel +
  // YearAdded) and writes both when the model changes. Returns whether it changed.
  static bool ApplyPlaneModelRule(std::span<const float> baseYears, bool nextModelOnly = false);

 protected:
  UserData() = default;
};

}  // namespace Zelk
