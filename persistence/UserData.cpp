/*
 * Ties the player's saved progress to fixed keys and defaults, and moves the plane on to later
 * models as its years grow. Getters pass through the local Read, which turns a SecureDataError
 * into a log line and the default; setters call the inherited SecureData setters directly, so a
 * refused write reaches the caller. The increase methods read and then write, which means a
 * damaged entry restarts from its default. ApplyPlaneModelRule loads the saved model and years,
 * lets the pure PlaneModelForTotal decide, and stores the outcome.
 */
#include "persistence/UserData.h"

#include <cmath>
#include <exception>

#include "core/EventDispatcher.h"
#include "core/Logs.h"

namespace Zelk {
namespace {

using Core::Data::SecureData;
using Core::Data::SecureDataError;

// Formats a default for the log line in Read.
template <typename T>
std::string Text(const T& value) {
  // The branch is needed because std::to_string would print a bool as 1 or 0.
  if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
  else if constexpr (std::is_floating_point_v<T>) {
    // std::to_string gives six decimals, so trailing zeros go first and then a bare point: 0.02
    // goes from "0.020000" to "0.02", and 6 from "6.000000" through "6." to "6". The point stops
    // the trimming, so zero still ends as "0".
    std::string s = std::to_string(value);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  } else return std::to_string(value);
}

// Reads through the secure store; a damaged entry is reported once per read and reads as the default.
template <typename T, typename Get>
T Read(std::string_view key, T defaultValue, Get get) {
  // Only SecureDataError is caught; other exceptions go on to the caller. A missing entry does not
  // come here as an error, since SecureData itself returns the default without a log line.
  try {
    return get(key, defaultValue);
  } catch (const SecureDataError& e) {
    Logs::LogError("[UserData] cannot read " + std::string(e.what()) + "; using the default " + Text(defaultValue) +
                   " and leaving the entry as it is");
    return defaultValue;
  }
}

int32_t ReadInt(std::string_view key, int32_t d) { return Read(key, d, SecureData::GetInt); }
float ReadFloat(std::string_view key, float d) { return Read(key, d, SecureData::GetFloat); }
bool ReadBool(std::string_view key, bool d) { return Read(key, d, SecureData::GetBool); }
uint64_t ReadULong(std::string_view key, uint64_t d) { return Read(key, d, SecureData::GetULong); }

}  // namespace

// The getter and setter types must stay paired: a 4-byte row is too short for an 8-byte read and
// would be logged and read as 0.
uint64_t UserData::CurrentCash() { return ReadULong("CurrentCash", 0); }

// The write comes first, so a listener that reads CurrentCash finds the new balance, and a write
// that throws raises no event. Without a dispatcher the balance is still saved.
void UserData::SetCash(uint64_t value, bool showCountingEff) {
  SetULong("CurrentCash", value);
  if (EventDispatcher* events = EventDispatcher::Instance()) events->Dispatch(OnCashChanged(showCountingEff));
}

int32_t UserData::CurrentLevel() { return ReadInt("CurrentLevel", 1); }
// A missing or unreadable level counts as 1, so the call then stores 2.
void UserData::IncreaseCurrentLevel() { SetInt("CurrentLevel", CurrentLevel() + 1); }
void UserData::SetLevel(int32_t levelName) { SetInt("CurrentLevel", levelName); }

uint64_t UserData::PlayTimes() { return ReadULong("PlayTimes", 0); }
void UserData::SetPlayTimes(uint64_t value) { SetULong("PlayTimes", value); }
void UserData::IncreasePlayTimes() { SetULong("PlayTimes", PlayTimes() + 1); }

int32_t UserData::CurrentStar() { return ReadInt("CurrentStar", 0); }
void UserData::SetCurrentStar(int32_t v) { SetInt("CurrentStar", v); }
int32_t UserData::LastStar() { return ReadInt("LastStar", 0); }
void UserData::SetLastStar(int32_t v) { SetInt("LastStar", v); }
int32_t UserData::GetHighScore() { return ReadInt("HighScore", 0); }
void UserData::SaveHighScore(int32_t v) { SetInt("HighScore", v); }

// The key differs from the method name here and in several members below. The string is what finds
// existing saves: changing it makes them read as the default.
float UserData::FireRateAdded() { return ReadFloat("RateAdded", 6); }
void UserData::SetFireRateAdded(float v) { SetFloat("RateAdded", v); }
int32_t UserData::FireRateLevel() { return ReadInt("RateLevel", 0); }
void UserData::SetFireRateLevel(int32_t v) { SetInt("RateLevel", v); }
int32_t UserData::FireRateCost() { return ReadInt("RateCost", 100); }
void UserData::SetFireRateCost(int32_t v) { SetInt("RateCost", v); }
int32_t UserData::FireRateCostAdded() { return ReadInt("FireRateCostAdded", 25); }

float UserData::FireRangeAdded() { return ReadFloat("RangeAdded", 7); }
void UserData::SetFireRangeAdded(float v) { SetFloat("RangeAdded", v); }
int32_t UserData::FireRangeLevel() { return ReadInt("RangeLevel", 0); }
void UserData::SetFireRangeLevel(int32_t v) { SetInt("RangeLevel", v); }
int32_t UserData::FireRangeCost() { return ReadInt("RangeCost", 100); }
void UserData::SetFireRangeCost(int32_t v) { SetInt("RangeCost", v); }
int32_t UserData::FireRangeCostAdded() { return ReadInt("FireRangeCostAdded", 25); }

float UserData::DamageAdded() { return ReadFloat("DamageAdded", 1); }
void UserData::SetDamageAdded(float v) { SetFloat("DamageAdded", v); }

// Counted from the base year of the model in PlaneLevel, so changing either entry alone shifts the
// total year.
int32_t UserData::YearAdded() { return ReadInt("YearAdded", 0); }
void UserData::SetYearAdded(int32_t v) { SetInt("YearAdded", v); }
int32_t UserData::YearLevel() { return ReadInt("YearLevel", 0); }
void UserData::SetYearLevel(int32_t v) { SetInt("YearLevel", v); }
int32_t UserData::YearCost() { return ReadInt("YearCost", 100); }
void UserData::SetYearCost(int32_t v) { SetInt("YearCost", v); }
int32_t UserData::YearCostAdded() { return ReadInt("YearCostAdded", 25); }
int32_t UserData::HighestNumberYearInGame() { return ReadInt("HighestNumberYearInGame", 1900); }
void UserData::SetHighestNumberYearInGame(int32_t v) { SetInt("HighestNumberYearInGame", v); }

int32_t UserData::PlaneLevel() { return ReadInt("PlaneLevel", 0); }
void UserData::SetPlaneLevel(int32_t v) { SetInt("PlaneLevel", v); }
int32_t UserData::PlaneInforLevel() { return ReadInt("PlaneInforLevel", 0); }
void UserData::SetPlaneInforLevel(int32_t v) { SetInt("PlaneInforLevel", v); }

int32_t UserData::IncomeLevel() { return ReadInt("IncomeLevel", 0); }
void UserData::SetIncomeLevel(int32_t v) { SetInt("IncomeLevel", v); }
float UserData::IncomeAdded() { return ReadFloat("IncomeAdded", 1); }
void UserData::SetIncomeAdded(float v) { SetFloat("IncomeAdded", v); }
float UserData::IncomeMultiplier() { return ReadFloat("IncomeMultiplier", 0.02f); }
int32_t UserData::IncomeCost() { return ReadInt("IncomeCost", 100); }
void UserData::SetIncomeCost(int32_t v) { SetInt("IncomeCost", v); }
int32_t UserData::IncomeCostAdded() { return ReadInt("IncomeCostAdded", 25); }

int32_t UserData::PlaneDouble() { return ReadInt("DoublePlane", 0); }
void UserData::SetPlaneDouble(int32_t v) { SetInt("DoublePlane", v); }
// The default is -1 because 0 would read as a granted level.
int32_t UserData::DroneOffer() { return ReadInt("DroneOffer", -1); }
void UserData::SetDroneOffer(int32_t v) { SetInt("DroneOffer", v); }

int32_t UserData::ItemProgressLevel() { return ReadInt("ItemProgressLevel", 0); }
void UserData::SetItemProgressLevel(int32_t v) { SetInt("ItemProgressLevel", v); }
float UserData::ItemProgression() { return ReadFloat("ItemProgression", 0); }
void UserData::SetItemProgression(float v) { SetFloat("ItemProgression", v); }
bool UserData::CanGetCurrentProgressItem() { return ReadBool("CanGetCurrentProgressItem", false); }
void UserData::SetCanGetCurrentProgressItem(bool v) { SetBool("CanGetCurrentProgressItem", v); }
bool UserData::ShowOfferWeapon() { return ReadBool("ShowOfferWeapon", true); }
void UserData::SetShowOfferWeapon(bool v) { SetBool("ShowOfferWeapon", v); }

// Asking uses up the answer: once the write succeeds, a second call in the same launch returns
// false, so a caller that needs the result twice must keep it. While the write keeps failing, each
// call returns true.
bool UserData::FirstSession() {
  // Presence is what counts, so even an entry that no longer deciphers means "not the first".
  if (HasKey("FirstSession")) return false;
  try {
    SetBool("FirstSession", false);
  } catch (const std::exception&) {
    // The store has logged why; this launch still counts as the first one.
  }
  return true;
}

void UserData::SetFCMToken(std::string_view token) { SetString("FCMToken", token); }

// With base years 1900, 1910 and 1925, model 0 and a total of 1930, the result is model 2 with 5
// years added, or model 1 with 20 when only the next model is allowed.
UserData::PlaneModel UserData::PlaneModelForTotal(int32_t planeLevel, double totalYear,
                                                  std::span<const float> baseYears, bool nextModelOnly) {
  PlaneModel result{planeLevel, 0, false};
  // Also turns away an empty table, so size() - 1 below cannot wrap around. The caller gets its
  // level back with 0 years and changed false.
  if (planeLevel < 0 || static_cast<size_t>(planeLevel) >= baseYears.size()) return result;
  const double current = baseYears[planeLevel];
  // Each side is truncated before subtracting, which can differ from truncating the difference:
  // 1912.5 and 1900.75 give 12, not 11.
  result.yearAdded = static_cast<int32_t>(std::trunc(totalYear) - std::trunc(current));
  size_t reached = static_cast<size_t>(planeLevel);
  // Clamped to the last index, so for the last model the loop has nothing to visit.
  const size_t last = nextModelOnly ? std::min(reached + 1, baseYears.size() - 1) : baseYears.size() - 1;
  // There is no early exit: the last match wins, which in an ascending table is the highest model
  // reached. A total equal to a base year counts as reached, while a model sharing the current
  // base year is passed over.
  for (size_t i = reached + 1; i <= last; ++i)
    if (baseYears[i] <= totalYear && baseYears[i] > current) reached = i;
  if (reached == static_cast<size_t>(planeLevel)) return result;
  result.planeLevel = static_cast<int32_t>(reached);
  // Recounted from the new base so that the whole-year total stays the same: 1912 is 12 years over
  // 1900 but 2 over 1910.
  result.yearAdded = static_cast<int32_t>(std::trunc(totalYear) - std::trunc(static_cast<double>(baseYears[reached])));
  result.changed = true;
  return result;
}

bool UserData::ApplyPlaneModelRule(std::span<const float> baseYears, bool nextModelOnly) {
  const int32_t level = PlaneLevel();
  // PlaneModelForTotal has the same check but stays silent; this one logs the bad level and guards
  // the baseYears[level] access below.
  if (level < 0 || static_cast<size_t>(level) >= baseYears.size()) {
    Logs::LogError("[UserData] plane model " + std::to_string(level) + " is not in the catalogue of " +
                   std::to_string(baseYears.size()) + " models; the plane-model rule is skipped");
    return false;
  }
  const int32_t added = YearAdded();
  const PlaneModel model =
      PlaneModelForTotal(level, static_cast<double>(baseYears[level]) + added, baseYears, nextModelOnly);
  if (!model.changed) return false;
  // Both entries have to change: 1900 + 12 becomes 1910 + 2, whereas the new level with the old
  // years would give 1922.
  SetPlaneLevel(model.planeLevel);
  SetYearAdded(model.yearAdded);
  return true;
}

}  // namespace Zelk
