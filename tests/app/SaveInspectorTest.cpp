/*
 * Runs the save inspector on real save files in temporary folders and compares its view with the
 * game's. Inspect calls the command in this process and collects its status and both streams,
 * while GameSave opens the same save.db as the store behind UserData and Prefs. Tests write
 * through one side and read through the other, with GameSave kept in a short scope so the game
 * lets go of the file before the inspector opens it. Entries are either secure, with name and
 * value enciphered, or plain. The failure tests also check that the save is left as it was.
 */
#include "app/SaveInspector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "persistence/UserData.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SqliteStore.h"
#include "tests/platform/storage/ReadOnlyFolder.h"
#include "tests/platform/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

using skyvolt_app::RunSaveInspector;
using testing_support::TempDir;
using Zelk::UserData;

// The order of the members matters, because Inspect fills them by position.
struct Result {
  int status;
  std::string out, err;
};

// The args begin with the subcommand, without the "save" word that the program's own command line
// has in front.
Result Inspect(const TempDir& dir, std::vector<std::string> args) {
  std::ostringstream out, err;
  int status = RunSaveInspector(args, dir.path(), out, err);
  return {status, out.str(), err.str()};
}

// Opens the folder's save as the game's store for the duration of a check.
class GameSave {
 public:
  // Installs the store process-wide, so only one GameSave should be alive at a time, and UserData
  // must not be used outside its scope.
  explicit GameSave(const TempDir& dir) { platform::Prefs::Install(platform::SqliteStore::Open(dir.File("save.db"))); }
  // Takes the store away again, so a later Inspect works on the file and not beside a store the
  // game still holds.
  ~GameSave() { platform::Prefs::Install(nullptr); }
};

// Used to count lines as well: a text with no final newline still yields its last line, and an
// empty text yields none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A line's words, with runs of spaces as one separator.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(SaveInspector, ListsWhatTheGameWroteDeciphered) {
  TempDir dir;
  {
    GameSave save(dir);
    UserData::SetCash(250, false);
    UserData::SetFireRateAdded(6.5f);
    UserData::SetShowOfferWeapon(false);
    // The quotes and the space inside this token test the escaping in the listing.
    UserData::SetFCMToken("tok \"1\"");
    platform::Prefs::Store().SetInt("GDPR", 0);
    platform::Prefs::Store().SetFloat("volume", 0.25f);
    platform::Prefs::Store().SetString("note", "hi");
  }
  Result r = Inspect(dir, {"list"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Lines(r.out)) rows.push_back(Words(line));
  // Compares whole rows and ignores their order, so the tests do not depend on how the listing is
  // sorted or aligned.
  auto has = [&](std::vector<std::string> row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
  EXPECT_TRUE(has({"CurrentCash", "secure", "ulong", "250"})) << r.out;
  EXPECT_TRUE(has({"RateAdded", "secure", "float", "6.5"})) << r.out;
  EXPECT_TRUE(has({"ShowOfferWeapon", "secure", "bool", "false"})) << r.out;
  // The listing shows the token as "tok \"1\"" in quotes; Words then splits it at its space, which
  // is why this row has five words where the others have four.
  EXPECT_TRUE(has({"FCMToken", "secure", "string", "\"tok", "\\\"1\\\"\""})) << r.out;
  EXPECT_TRUE(has({"GDPR", "plain", "int", "0"})) << r.out;
  EXPECT_TRUE(has({"volume", "plain", "float", "0.25"})) << r.out;
  EXPECT_TRUE(has({"note", "plain", "string", "\"hi\""})) << r.out;
  // Exactly the seven entries written above, so nothing extra is stored or listed.
  EXPECT_EQ(rows.size(), 7u);
}

// A save in a folder that cannot be written (a backup, another user's folder): list and get read it,
// set says why it cannot.
TEST(SaveInspector, ListAndGetReadASaveInAReadOnlyFolder) {
  TempDir dir;
  {
    GameSave save(dir);
    UserData::SetCash(250, false);
  }
  // The lambda runs while the folder cannot be written, and its result comes back as the outcome,
  // so the checks are gathered into one bool instead of using EXPECT.
  const auto outcome = testing_support::AsReader(dir.path(), [&] {
    const Result list = Inspect(dir, {"list"});
    const Result get = Inspect(dir, {"get", "CurrentCash"});
    // Declared after list and get, so the single error expected below belongs to set.
    testing_support::ScopedLogCapture log;
    const Result set = Inspect(dir, {"set", "CurrentCash", "ulong", "9"});
    const bool named = log.errors().size() == 1 && log.errors()[0].find("is read-only") != std::string::npos;
    const bool held = list.status == 0 && Lines(list.out).size() == 1 &&
                      Words(list.out) == std::vector<std::string>{"CurrentCash", "secure", "ulong", "250"} &&
                      get.status == 0 && get.out == list.out && set.status == 1 && named;
    // The outcome says only that the check failed, so the details are printed here while they are
    // still at hand.
    if (!held)
      std::fprintf(stderr, "list %d [%s %s] get %d [%s] set %d [%s]\n", list.status, list.out.c_str(), list.err.c_str(),
                   get.status, get.out.c_str(), set.status, log.errors().empty() ? "" : log.errors()[0].c_str());
    return held;
  });
  // Where write access cannot be given up, the check has proved nothing, so the test is skipped
  // and not passed.
  if (outcome == testing_support::ReaderOutcome::Unavailable) GTEST_SKIP() << "cannot give up writing here";
  EXPECT_EQ(outcome, testing_support::ReaderOutcome::Held);
  // Opened with normal rights again: the refused set must have left 250 in place.
  GameSave save(dir);
  EXPECT_EQ(UserData::CurrentCash(), 250u);
}

TEST(SaveInspector, SetWritesWhatTheGameReadsAndGetDeleteFollow) {
  TempDir dir;
  // The largest 64-bit unsigned value, which would be lost if the text passed through a signed or
  // floating-point number.
  ASSERT_EQ(Inspect(dir, {"set", "CurrentCash", "ulong", "18446744073709551615"}).status, 0);
  ASSERT_EQ(Inspect(dir, {"set", "CurrentLevel", "int", "-3"}).status, 0);
  ASSERT_EQ(Inspect(dir, {"set", "DamageAdded", "float", "2.5"}).status, 0);
  ASSERT_EQ(Inspect(dir, {"set", "CanGetCurrentProgressItem", "bool", "true"}).status, 0);
  ASSERT_EQ(Inspect(dir, {"set", "SoundEnable", "int", "0"}).status, 0);  // a plain setting
  ASSERT_EQ(Inspect(dir, {"set", "my key", "string", "x|y"}).status, 0);  // unknown keys are secure
  {
    GameSave save(dir);
    EXPECT_EQ(UserData::CurrentCash(), 18446744073709551615u);
    EXPECT_EQ(UserData::CurrentLevel(), -3);
    EXPECT_EQ(UserData::DamageAdded(), 2.5f);
    EXPECT_TRUE(UserData::CanGetCurrentProgressItem());
    // The fallback of 1 differs from the stored 0, so a missing entry would fail this check. The
    // next line shows that the setting was not written as a secure entry as well.
    EXPECT_EQ(platform::Prefs::Store().GetInt("SoundEnable", 1), 0);
    EXPECT_FALSE(UserData::HasKey("SoundEnable"));
    EXPECT_EQ(UserData::GetString("my key", ""), "x|y");
  }
  Result get = Inspect(dir, {"get", "CurrentLevel"});
  EXPECT_EQ(get.status, 0);
  EXPECT_EQ(Words(get.out), (std::vector<std::string>{"CurrentLevel", "secure", "int", "-3"}));
  // A name with a space is printed in quotes, so Words cuts it into two parts.
  EXPECT_EQ(Words(Inspect(dir, {"get", "my key"}).out), (std::vector<std::string>{"\"my", "key\"", "secure", "string", "\"x|y\""}));

  EXPECT_EQ(Inspect(dir, {"delete", "CurrentLevel"}).status, 0);
  // A --data-dir among the words is accepted and is not taken for part of the command.
  EXPECT_EQ(Inspect(dir, {"delete", "SoundEnable", "--data-dir", dir.path()}).status, 0);
  {
    GameSave save(dir);
    // With the entry gone the game reads its default level, 1, and no longer the -3 set earlier.
    EXPECT_EQ(UserData::CurrentLevel(), 1);
    EXPECT_FALSE(platform::Prefs::Store().HasKey("SoundEnable"));
    EXPECT_EQ(UserData::CurrentCash(), 18446744073709551615u);
  }
}

TEST(SaveInspector, ErrorsAreOneLineAndChangeNothing) {
  TempDir dir;
  ASSERT_EQ(Inspect(dir, {"set", "CurrentLevel", "int", "4"}).status, 0);
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // Status 2 is for a command that cannot be understood or a value that does not fit its type;
  // status 1 is for a well-formed command whose key is not in the save. For example, 99999999999
  // is beyond the int maximum of 2147483647, and 1e99 is beyond the largest float, about 3.4e38.
  const Case cases[] = {
      {{}, 2},
      {{"frobnicate"}, 2},
      {{"get"}, 2},
      {{"set", "CurrentLevel", "int"}, 2},
      {{"set", "CurrentLevel", "int", "4x"}, 2},
      {{"set", "CurrentLevel", "int", "99999999999"}, 2},  // out of range
      {{"set", "CurrentLevel", "ulong", "5"}, 2},          // the game reads it as an int
      {{"set", "CurrentLevel", "string", "5"}, 2},
      {{"set", "GDPR", "bool", "true"}, 2},               // plain entries take int, float, string
      {{"set", "x", "decimal", "1"}, 2},
      {{"set", "x", "bool", "yes"}, 2},
      {{"set", "x", "float", "1e99"}, 2},
      {{"get", "Nothing"}, 1},
      {{"delete", "Nothing"}, 1},
      {{"list", "--data-dir"}, 2},
  };
  for (const Case& c : cases) {
    Result r = Inspect(dir, c.args);
    std::string args;
    for (const std::string& a : c.args) args += a + " ";
    EXPECT_EQ(r.status, c.status) << args;
    EXPECT_EQ(Lines(r.err).size(), 1u) << args << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << args;
  }
  GameSave save(dir);
  EXPECT_EQ(UserData::CurrentLevel(), 4);
  // Still just the one key from the first set, so no refused command added an entry.
  EXPECT_EQ(platform::Prefs::Store().Keys().size(), 1u);
}

TEST(SaveInspector, MarksUndecodableEntriesWithTheReason) {
  TempDir dir;
  {
    GameSave save(dir);
    UserData::SetLevel(3);
    // The name is a proper enciphered key, so the entry can still be listed as CurrentCash; only
    // its value is broken, since a space is not a Base64 character.
    platform::Prefs::Store().SetString(UserData::EncryptedKey("CurrentCash"), "4not base64");
    // Reuses text that the cipher produced, without its first three characters, and puts a 9 in
    // front, so the type code is what the decoder objects to.
    platform::Prefs::Store().SetString(UserData::EncryptedKey("PlaneLevel"), "9" + UserData::EncryptedKey("x").substr(3));
    platform::Prefs::Store().SetString("QV-bogus", "1abc");
  }
  Result r = Inspect(dir, {"list"});
  ASSERT_EQ(r.status, 0);
  std::string cash, plane, bogus;
  for (const std::string& line : Lines(r.out)) {
    if (line.starts_with("CurrentCash")) cash = line;
    if (line.starts_with("PlaneLevel")) plane = line;
    if (line.starts_with("QV-bogus")) bogus = line;
  }
  EXPECT_NE(cash.find("undecodable: the text is not Base64"), std::string::npos) << r.out;
  EXPECT_NE(plane.find("undecodable: unknown type code '9'"), std::string::npos) << r.out;
  EXPECT_NE(bogus.find("undecodable: the name does not decipher"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("CurrentLevel"), std::string::npos);
  Result get = Inspect(dir, {"get", "CurrentCash"});
  // An entry that is present but undecodable counts as found, so get reports the reason and still
  // succeeds.
  EXPECT_EQ(get.status, 0);
  EXPECT_NE(get.out.find("undecodable"), std::string::npos);
  // The raw name of an entry that cannot be deciphered still deletes it.
  EXPECT_EQ(Inspect(dir, {"delete", "QV-bogus"}).status, 0);
  // The entry is really gone: the same raw name is now an unknown key, which is status 1.
  EXPECT_EQ(Inspect(dir, {"get", "QV-bogus"}).status, 1);
}

TEST(SaveInspector, MissingOrDamagedSaveFileFails) {
  TempDir dir;
  EXPECT_EQ(Inspect(dir, {"list"}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.File("save.db")));  // only set creates the file
  { std::ofstream(dir.File("save.db")) << "not a database at all"; }
  // Starts after the missing-file check, so the two errors counted below are those of list and set
  // on the damaged file.
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(Inspect(dir, {"list"}).status, 1);
  EXPECT_EQ(Inspect(dir, {"set", "CurrentLevel", "int", "2"}).status, 1);
  EXPECT_EQ(log.errors().size(), 2u);
  // Read back byte for byte, because a set that recreated the save would destroy what might still
  // be recovered from it.
  std::ifstream in(dir.File("save.db"));
  std::string contents((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(contents, "not a database at all");
}

}  // namespace
