// RunIncome: what the income upgrade buys. Every cash pickup of a run (a note on the road or the
// cash a guard, cover or pillar drops) pays its value times the player's income factor,
// "IncomeAdded" (1 for a new player, + "IncomeMultiplier", 0.02, for each income upgrade bought at
// the end of a run), in whole cash. The counter, the run's CashCollected and the end-of-run summary
// all see the paid amount; nothing else applies the factor. Money tables are gates with their own
// printed amount and pay that amount.
//
//   const uint64_t paid = RunIncome::Pay(cash.value);   // books the pickup in the run's statistics
//   collector->CollectCash(paid);
#pragma once

#include <cstdint>

namespace Brinehold::Skyvolt {

class RunIncome {
 public:
  // Highest factor used: far beyond any honest save (tens of thousands of upgrades), low enough
  // that no pickup comes near the balance's limit.
  static constexpr double kMaxFactor = 1000.0;

  // The stored "IncomeAdded" made fit for use; the stored value itself is never rewritten.
  static double Factor();
  // `stored` as used: not a number or below 1 -> 1 (income never lowers a pickup), above
  // kMaxFactor -> kMaxFactor, otherwise kept to four decimals (so the float sum of purchases,
  // 2.9999998 after ten, counts as 3).
  static double FactorOf(float stored);

  // Whole cash paid for a pickup worth `value` when the run's earlier pickups were worth
  // `earlierValue`: round(f * (earlier + value)) - round(f * earlier), halves up. The pickups of a
  // run therefore add up to round(f * their total worth), whatever their order or size. Saturates
  // instead of overflowing.
  static uint64_t Share(uint64_t earlierValue, uint64_t value, double factor);

  // Pays a pickup worth `value` at Factor(): Share() against the worth booked so far this run in
  // LevelStats' EndGameInfo.CashWorth, which it then raises by `value`.
  static uint64_t Pay(uint64_t value);
};

}  // namespace Brinehold::Skyvolt
