#include "gameplay/RunIncome.h"

#include <cmath>
#include <limits>

#include "gameplay/LevelStats.h"
#include "persistence/UserData.h"

namespace Brinehold::Skyvolt {

namespace {

constexpr uint64_t kMaxCash = std::numeric_limits<uint64_t>::max();

// round(factor * worth), halves up, saturated. Doubles hold every whole number of cash a real run
// reaches exactly; only absurd balances lose their last digits, and they saturate before wrapping.
uint64_t Scaled(uint64_t worth, double factor) {
  const double scaled = std::floor(static_cast<double>(worth) * factor + 0.5);
  if (!(scaled >= 0)) return 0;
  if (scaled >= 18446744073709551616.0) return kMaxCash;  // 2^64
  return static_cast<uint64_t>(scaled);
}

uint64_t SaturatingAdd(uint64_t a, uint64_t b) { return b > kMaxCash - a ? kMaxCash : a + b; }

}  // namespace

double RunIncome::FactorOf(float stored) {
  const double f = static_cast<double>(stored);
  if (std::isnan(f) || f < 1.0) return 1.0;
  if (f > kMaxFactor) return kMaxFactor;
  return std::round(f * 10000.0) / 10000.0;
}

double RunIncome::Factor() { return FactorOf(Zelk::UserData::IncomeAdded()); }

uint64_t RunIncome::Share(uint64_t earlierValue, uint64_t value, double factor) {
  const uint64_t before = Scaled(earlierValue, factor);
  const uint64_t after = Scaled(SaturatingAdd(earlierValue, value), factor);
  return after > before ? after - before : 0;
}

uint64_t RunIncome::Pay(uint64_t value) {
  LevelStats* stats = LevelStats::Instance();
  const uint64_t earlier = stats ? stats->EndGameInfo.CashWorth : 0;
  const uint64_t paid = Share(earlier, value, Factor());
  if (stats) stats->EndGameInfo.CashWorth = SaturatingAdd(earlier, value);
  return paid;
}

}  // namespace Brinehold::Skyvolt
