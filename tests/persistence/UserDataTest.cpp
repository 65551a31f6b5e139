/*
 * Checks the game's saved state through its named accessors: defaults, keys, counters, upgrade
 * prices, the cash event, plane models and durability. The accessors work over the secure store,
 * where a read error becomes one logged line and the default value instead of an exception. Most
 * tests run on the fixture's `store` and inspect raw entries there, while the last one installs an
 * SQLite store and kills a child process to prove that writes are already in the file. Upgrade and
 * model rules read several saved values and write them back, so their order of calls matters.
 */
#include "persistence/UserData.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <variant>

#include "core/EventDispatcher.h"
#include "platform/storage/SqliteStore.h"
#include "tests/persistence/FreshPrefs.h"
#include "tests/platform/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {


using testing_support::ScopedLogCapture;

// A bare UserData in this namespace means the fixture, so the accessors under test are written
// with their full Zelk:: qualification.
class UserData : public testing_support::FreshPrefs {};

using Value = std::variant<int32_t, float, bool, uint64_t>;
// The read is kept as a function so that it runs inside the test, after the fixture is set up, and
// not while the table is built.
struct Default {
  const char* key;
  std::function<Value()> read;
  // Variants are equal only if they hold the same type, so a default must be written in the
  // accessor's return type: a plain 0 is an int32_t and would not match uint64_t{0}.
  Value expected;
};

// The whole table of saved state with its defaults, as a fresh installation reads it.
std::vector<Default> Defaults() {
  // The key is just a label for failure messages in this table; it is not used to read. It can
  // differ from the accessor's name, as with "DoublePlane" and PlaneDouble().
  return {
      {"CurrentCash", [] { return Value(Zelk::UserData::CurrentCash()); }, uint64_t{0}},
      {"CurrentLevel", [] { return Value(Zelk::UserData::CurrentLevel()); }, 1},
      {"PlayTimes", [] { return Value(Zelk::UserData::PlayTimes()); }, uint64_t{0}},
      {"CurrentStar", [] { return Value(Zelk::UserData::CurrentStar()); }, 0},
      {"LastStar", [] { return Value(Zelk::UserData::LastStar()); }, 0},
      {"HighScore", [] { return Value(Zelk::UserData::GetHighScore()); }, 0},
      {"RateAdded", [] { return Value(Zelk::UserData::FireRateAdded()); }, 6.0f},
      {"RateLevel", [] { return Value(Zelk::UserData::FireRateLevel()); }, 0},
      {"RateCost", [] { return Value(Zelk::UserData::FireRateCost()); }, 100},
      {"FireRateCostAdded", [] { return Value(Zelk::UserData::FireRateCostAdded()); }, 25},
      {"RangeAdded", [] { return Value(Zelk::UserData::FireRangeAdded()); }, 7.0f},
      {"RangeLevel", [] { return Value(Zelk::UserData::FireRangeLevel()); }, 0},
      {"RangeCost", [] { return Value(Zelk::UserData::FireRangeCost()); }, 100},
      {"FireRangeCostAdded", [] { return Value(Zelk::UserData::FireRangeCostAdded()); }, 25},
      {"DamageAdded", [] { return Value(Zelk::UserData::DamageAdded()); }, 1.0f},
      {"YearAdded", [] { return Value(Zelk::UserData::YearAdded()); }, 0},
      {"YearLevel", [] { return Value(Zelk::UserData::YearLevel()); }, 0},
      {"YearCost", [] { return Value(Zelk::UserData::YearCost()); }, 100},
      {"YearCostAdded", [] { return Value(Zelk::UserData::YearCostAdded()); }, 25},
      {"HighestNumberYearInGame", [] { return Value(Zelk::UserData::HighestNumberYearInGame()); }, 1900},
      {"PlaneLevel", [] { return Value(Zelk::UserData::PlaneLevel()); }, 0},
      {"PlaneInforLevel", [] { return Value(Zelk::UserData::PlaneInforLevel()); }, 0},
      {"IncomeLevel", [] { return Value(Zelk::UserData::IncomeLevel()); }, 0},
      {"IncomeAdded", [] { return Value(Zelk::UserData::IncomeAdded()); }, 1.0f},
      {"IncomeMultiplier", [] { return Value(Zelk::UserData::IncomeMultiplier()); }, 0.02f},
      {"IncomeCost", [] { return Value(Zelk::UserData::IncomeCost()); }, 100},
      {"IncomeCostAdded", [] { return Value(Zelk::UserData::IncomeCostAdded()); }, 25},
      {"DoublePlane", [] { return Value(Zelk::UserData::PlaneDouble()); }, 0},
      {"DroneOffer", [] { return Value(Zelk::UserData::DroneOffer()); }, -1},
      {"ItemProgressLevel", [] { return Value(Zelk::UserData::ItemProgressLevel()); }, 0},
      {"ItemProgression", [] { return Value(Zelk::UserData::ItemProgression()); }, 0.0f},
      {"CanGetCurrentProgressItem", [] { return Value(Zelk::UserData::CanGetCurrentProgressItem()); }, false},
      {"ShowOfferWeapon", [] { return Value(Zelk::UserData::ShowOfferWeapon()); }, true},
  };
}

TEST_F(UserData, FreshInstallationReadsEveryDefaultAndWritesNothing) {
  for (const Default& d : Defaults()) EXPECT_EQ(d.read(), d.expected) << d.key;
  // Checked before FirstSession() is called, because that call is a read that also writes.
  EXPECT_TRUE(store->Keys().empty());
  // The first call finds no entry, stores one and returns true; later calls find it and return
  // false. Calling it twice in one launch would therefore lose the answer.
  EXPECT_TRUE(Zelk::UserData::FirstSession());
  EXPECT_FALSE(Zelk::UserData::FirstSession());
  EXPECT_FALSE(Zelk::UserData::FirstSession());
  EXPECT_EQ(store->Keys().size(), 1u);
  EXPECT_TRUE(Zelk::UserData::HasKey("FirstSession"));
}

TEST_F(UserData, EachMemberUsesItsOwnKey) {
  // Writing through a member must land under the table's key (read back through the secure store).
  Zelk::UserData::SetCash(5, false);
  Zelk::UserData::SetLevel(4);
  Zelk::UserData::SetPlayTimes(9);
  Zelk::UserData::SetFireRateAdded(6.5f);
  Zelk::UserData::SetPlaneDouble(1);
  Zelk::UserData::SetDroneOffer(2);
  Zelk::UserData::SetShowOfferWeapon(false);
  Zelk::UserData::SaveHighScore(17);
  Zelk::UserData::SetFCMToken("token-1");
  // The defaults passed here differ from the values written, so a setter using another key would
  // show up as a mismatch.
  EXPECT_EQ(Zelk::UserData::GetULong("CurrentCash", 0), 5u);
  EXPECT_EQ(Zelk::UserData::GetInt("CurrentLevel", 0), 4);
  EXPECT_EQ(Zelk::UserData::GetULong("PlayTimes", 0), 9u);
  EXPECT_EQ(Zelk::UserData::GetFloat("RateAdded", 0), 6.5f);
  EXPECT_EQ(Zelk::UserData::GetInt("DoublePlane", 0), 1);
  EXPECT_EQ(Zelk::UserData::GetInt("DroneOffer", 0), 2);
  EXPECT_FALSE(Zelk::UserData::GetBool("ShowOfferWeapon", true));
  EXPECT_EQ(Zelk::UserData::GetInt("HighScore", 0), 17);
  EXPECT_EQ(Zelk::UserData::GetString("FCMToken", ""), "token-1");
}

TEST_F(UserData, CountersAndTwoCashUpgrades) {
  // A finished run: +1 play at the start, +1 at the end, next level.
  Zelk::UserData::IncreasePlayTimes();
  Zelk::UserData::IncreasePlayTimes();
  Zelk::UserData::IncreaseCurrentLevel();
  // The counts start from the fresh defaults: 0 plays rises to 2, and level 1 rises to 2.
  EXPECT_EQ(Zelk::UserData::PlayTimes(), 2u);
  EXPECT_EQ(Zelk::UserData::CurrentLevel(), 2);

  // Two fire-rate upgrades paid in cash from 225 (100, then 125), as the home screen does them.
  Zelk::UserData::SetCash(225, true);
  for (int i = 0; i < 2; ++i) {
    // The price is taken before the cost is raised. The first round pays 100, leaving 125 and a
    // cost of 125; the second pays that, leaving 0 and a cost of 150.
    const int32_t price = Zelk::UserData::FireRateCost();
    // Cash is unsigned, so paying more than the balance would wrap round to a huge amount. This
    // check has to come before the subtraction.
    ASSERT_GE(Zelk::UserData::CurrentCash(), static_cast<uint64_t>(price));
    Zelk::UserData::SetCash(Zelk::UserData::CurrentCash() - price, true);
    Zelk::UserData::SetFireRateAdded(Zelk::UserData::FireRateAdded() + 1);
    Zelk::UserData::SetFireRateLevel(Zelk::UserData::FireRateLevel() + 1);
    Zelk::UserData::SetFireRateCost(Zelk::UserData::FireRateCost() + Zelk::UserData::FireRateCostAdded());
  }
  EXPECT_EQ(Zelk::UserData::CurrentCash(), 0u);
  EXPECT_EQ(Zelk::UserData::FireRateAdded(), 8.0f);
  EXPECT_EQ(Zelk::UserData::FireRateLevel(), 2);
  EXPECT_EQ(Zelk::UserData::FireRateCost(), 150);
}

TEST_F(UserData, APriceStoredUnderAnEarlierStepIsKeptAndTheNextRiseIsTodays) {
  // A save from when every purchase added 100: its prices stand as stored, the rises go on from them.
  Zelk::UserData::SetFireRateCost(700);
  Zelk::UserData::SetIncomeCost(400);
  EXPECT_EQ(Zelk::UserData::FireRateCost(), 700);
  EXPECT_EQ(Zelk::UserData::IncomeCost(), 400);
  Zelk::UserData::SetFireRateCost(Zelk::UserData::FireRateCost() + Zelk::UserData::FireRateCostAdded());
  // 700 plus the default step of 25. The price and its step are separate entries, so an old price
  // does not bring its old step along.
  EXPECT_EQ(Zelk::UserData::FireRateCost(), 725);
}

TEST_F(UserData, SetCashRaisesOnCashChangedAfterTheWrite) {
  auto* events = Zelk::EventDispatcher::Instance();
  ASSERT_NE(events, nullptr);
  std::vector<std::pair<bool, uint64_t>> heard;
  // Only the address of this variable is used, as the listener's owner.
  int owner = 0;
  events->AddListener<Zelk::UserData::OnCashChanged>(&owner, [&](const Zelk::UserData::OnCashChanged& e) {
    heard.emplace_back(e.showCounting, Zelk::UserData::CurrentCash());  // the new balance is already stored
  });
  Zelk::UserData::SetCash(120, false);
  Zelk::UserData::SetCash(40, true);
  // The listener refers to local variables, while the dispatcher is shared and outlives this test,
  // so it must be removed before they go out of scope.
  events->RemoveListener<Zelk::UserData::OnCashChanged>();
  // One event per write, in order, each with the flag given to SetCash. Raising the event before
  // the write would record the earlier balance instead.
  EXPECT_EQ(heard, (std::vector<std::pair<bool, uint64_t>>{{false, 120}, {true, 40}}));
}

TEST_F(UserData, DamagedEntryLogsItsKeyReadsTheDefaultAndStaysAsItWas) {
  const std::string name = Zelk::UserData::EncryptedKey("CurrentCash");
  using Zelk::Core::Data::Encryption;
  // '4' is the code for an unsigned 64-bit value. The last entry fails because of its length, not
  // because its code is '1': type codes are not compared on reading.
  const std::string damaged[] = {
      "4not base64",                            // not Base64
      "4AAAAAAAAAAAAAAAAAAAAAA==",              // bad padding
      "4" + Encryption::EncryptString("AAAA"),  // 3 bytes where 8 are needed
      "1" + Encryption::EncryptInt(5),          // written as an int: 4 bytes, read as a 64-bit balance
  };
  for (const std::string& stored : damaged) {
    store->SetString(name, stored);
    // Created anew in each round, after the entry is written, so the count covers the reads of
    // this round only.
    ScopedLogCapture log;
    EXPECT_EQ(Zelk::UserData::CurrentCash(), 0u) << stored;
    ASSERT_EQ(log.errors().size(), 1u) << stored;
    // The message names the plain key in quotes, since the stored name is cipher text and would
    // not tell a reader which value is affected.
    EXPECT_NE(log.errors()[0].find("\"CurrentCash\""), std::string::npos) << log.errors()[0];
    EXPECT_EQ(store->GetString(name), stored);
  }
  // Kept as a number rather than as text (a save edited by hand, another program's entry): as
  // damaged as the others, while an empty entry or a type code alone is the one silent default.
  const struct {
    const char* what;
    std::function<void()> write;
    // The number of error lines the read must log: one for a damaged form, none for an empty one.
    size_t lines;
  } forms[] = {
      {"an int", [&] { store->SetInt(name, 5); }, 1},
      {"a float", [&] { store->SetFloat(name, 5.5f); }, 1},
      {"empty text", [&] { store->SetString(name, ""); }, 0},
      {"a type code alone", [&] { store->SetString(name, "4"); }, 0},
  };
  for (const auto& form : forms) {
    form.write();
    ScopedLogCapture log;
    EXPECT_EQ(Zelk::UserData::CurrentCash(), 0u) << form.what;
    ASSERT_EQ(log.errors().size(), form.lines) << form.what;
    if (form.lines) {
      EXPECT_NE(log.errors()[0].find("\"CurrentCash\": the entry is not text"), std::string::npos) << log.errors()[0];
    }
    EXPECT_TRUE(store->HasKey(name)) << form.what << ": left as it was";
  }
  // The last form's text is still in place, so the silent default did not rewrite the entry
  // either.
  EXPECT_EQ(store->GetString(name), "4");
  // A damaged "FirstSession" is still present: not the first session, and not rewritten.
  store->SetString(Zelk::UserData::EncryptedKey("FirstSession"), "0garbage");
  // Only the presence of the entry counts, so its content is not needed. Treating damage as
  // absence would make an existing player look new.
  EXPECT_FALSE(Zelk::UserData::FirstSession());
  EXPECT_EQ(store->GetString(Zelk::UserData::EncryptedKey("FirstSession")), "0garbage");
}

TEST_F(UserData, PlaneModelRuleMovesToTheModelReachedAndKeepsTheTotal) {
  // Each entry is the base year of one model, in rising order, and the index is the plane level.
  const float years[] = {1900, 1910, 1930, 1960.5f};
  struct Case {
    int32_t level;
    double total;
    bool nextOnly;
    int32_t expectLevel, expectAdded;
    bool changed;
  };
  // The level moves to the last model whose base year the total has reached, and the remainder is
  // the total less that base, both truncated first. In the 2100 case this gives 2100 - 1960 = 140,
  // where truncating the difference of 139.5 would give 139.
  const Case cases[] = {
      {0, 1909, false, 0, 9, false},    // just short of the next model
      {0, 1910, false, 1, 0, true},     // exactly its base year
      {0, 1935, false, 2, 5, true},     // skips a model
      {0, 1935, true, 1, 25, true},     // the item offer moves one model only
      {2, 1961.7, false, 3, 1, true},   // trunc(1961.7) - trunc(1960.5)
      {3, 2100, false, 3, 140, false},  // already the last model
      {7, 2000, false, 7, 0, false},    // not a model of the table
  };
  for (const Case& c : cases) {
    Zelk::UserData::PlaneModel m = Zelk::UserData::PlaneModelForTotal(c.level, c.total, years, c.nextOnly);
    EXPECT_EQ(m.planeLevel, c.expectLevel) << c.level << " " << c.total;
    EXPECT_EQ(m.changed, c.changed) << c.level << " " << c.total;
    // For a level outside the table only the level and the changed flag are compared; the 0 in
    // that row is a filler.
    if (c.level < 4) {
      EXPECT_EQ(m.yearAdded, c.expectAdded) << c.level << " " << c.total;
    }
  }
}

TEST_F(UserData, ApplyPlaneModelRuleRewritesTheSavedModel) {
  const float years[] = {1900, 1910, 1930};
  // With the level at its default of 0, the total is 1900 + 12 = 1912. That reaches the 1910 model
  // and leaves 2 years, so the total stays the same.
  Zelk::UserData::SetYearAdded(12);
  EXPECT_TRUE(Zelk::UserData::ApplyPlaneModelRule(years));
  EXPECT_EQ(Zelk::UserData::PlaneLevel(), 1);
  EXPECT_EQ(Zelk::UserData::YearAdded(), 2);
  // A second call changes nothing: 1910 + 2 is still short of 1930, so the rule can be applied
  // repeatedly.
  EXPECT_FALSE(Zelk::UserData::ApplyPlaneModelRule(years));
  Zelk::UserData::SetPlaneLevel(5);
  ScopedLogCapture log;
  // Level 5 has no base year among the three, so no total can be formed. The rule logs an error,
  // returns false and leaves the saved level alone.
  EXPECT_FALSE(Zelk::UserData::ApplyPlaneModelRule(years));
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(Zelk::UserData::PlaneLevel(), 5);
}

// The game's writes reach the file before they return: a child writes through UserData on the SQLite
// store, reports through a pipe and is killed with SIGKILL; the parent reopens the file.
TEST_F(UserData, WritesSurviveCloseAndSigkill) {
  testing_support::TempDir dir;
  const std::string path = dir.File("save.db");
  {
    platform::Prefs::Install(platform::SqliteStore::Open(path));
    Zelk::UserData::SetCash(250, false);
    Zelk::UserData::SetLevel(3);
    platform::Prefs::Install(nullptr);  // closes the file
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The parent has closed its store by now. An open SQLite connection must not be carried across a
  // fork, so the child opens its own.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto sqlite = platform::SqliteStore::Open(path);
    // A failed open is reported as 'e', so the parent gets an answer instead of waiting for one.
    char ok = sqlite ? 'w' : 'e';
    if (sqlite) {
      platform::Prefs::Install(std::move(sqlite));
      // Adds to what the parent saved: 250 + 50 = 300, and the level goes from 3 to 4.
      Zelk::UserData::SetCash(Zelk::UserData::CurrentCash() + 50, true);
      Zelk::UserData::IncreaseCurrentLevel();
      Zelk::UserData::SetFireRateAdded(9.5f);
    }
    (void)!write(fds[1], &ok, 1);
    // The child must not return into the test runner or run destructors that close the file. It
    // waits here with the store open until it is killed.
    for (;;) pause();
  }
  // With the parent's write end closed, the read below ends with 0 bytes if the child dies early;
  // otherwise it would block for good.
  close(fds[1]);
  char report = 0;
  // The byte is sent after the last setter has returned, so its arrival marks the moment from
  // which the writes must survive.
  ASSERT_EQ(read(fds[0], &report, 1), 1);
  close(fds[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Waiting ensures the child and its hold on the file are gone before the file is reopened. The
  // report is checked only afterwards, so a failed open does not leave the child behind.
  waitpid(child, &status, 0);
  ASSERT_EQ(report, 'w');

  platform::Prefs::Install(platform::SqliteStore::Open(path));
  EXPECT_EQ(Zelk::UserData::CurrentCash(), 300u);
  EXPECT_EQ(Zelk::UserData::CurrentLevel(), 4);
  EXPECT_EQ(Zelk::UserData::FireRateAdded(), 9.5f);
}

}  // namespace
