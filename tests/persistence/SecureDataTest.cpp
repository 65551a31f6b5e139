/*
 * Checks how typed values are enciphered into the preferences store and read back, using the typed
 * calls on one side and the raw entries behind the fixture's `store` on the other. A write turns
 * the plain name into "QV-" plus Base64 cipher text, and the value into a one-character type code
 * plus Base64 cipher text. A read undoes this, giving the default for a missing or empty entry and
 * throwing SecureDataError for a defective one. The cipher key comes from the process-wide
 * PersistenceSettings, so the tests that change those settings put them back before they end.
 */
#include "persistence/SecureData.h"

#include <gtest/gtest.h>

#include <limits>

#include "persistence/PersistenceSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/device/Device.h"
#include "tests/persistence/FreshPrefs.h"
#include "tests/support/LogCapture.h"

namespace {

namespace data = Zelk::Core::Data;
using Zelk::Core::Data::DateTime;
using Zelk::Core::Data::DateTimeKind;
using Zelk::Core::Data::Encryption;
using Zelk::Core::Data::PersistenceSettings;
using Zelk::Core::Data::SecureDataError;
using Zelk::Core::Data::TimeSpan;

// The fixture shares its name with the class under test, so a bare SecureData here means the
// fixture; the real class is reached through the `data` alias.
class SecureData : public testing_support::FreshPrefs {};

// Expected texts come from the command line tool, with the default settings' key (the identifier
// "com.brinehold.skyvolt" without its last character, padded with '#'):
//   KEY=$(printf 'com.brinehold.skyvol############' | xxd -p | tr -d '\n')
//   printf 'CurrentLevel' | openssl enc -aes-256-ecb -K $KEY | base64 -w0   # entry name
//   printf 'BQAAAA=='     | openssl enc -aes-256-ecb -K $KEY | base64 -w0   # int 5, Base64 of 05 00 00 00
//   printf 'FCMToken'     | openssl enc -aes-256-ecb -K $KEY | base64 -w0
//   printf 'tok-123'      | openssl enc -aes-256-ecb -K $KEY | base64 -w0
TEST_F(SecureData, EntriesMatchTheOpensslTool) {
  const auto key = Encryption::BuildKey("com.brinehold.skyvolt", '#');
  EXPECT_EQ(std::string(key.begin(), key.end()), "com.brinehold.skyvol############");
  data::SecureData::SetInt("CurrentLevel", 5);
  // The enciphered name is part of the saved format. A different prefix, key or cipher mode would
  // leave existing saves unfindable, which a plain round trip through the same code would not
  // reveal.
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"QV-OCcez22Nk47YeMfpWeyKYg=="});
  EXPECT_EQ(store->GetString("QV-OCcez22Nk47YeMfpWeyKYg=="), "1eIjDYEbGdgI+9wwYTzu6/A==");
  // A string is enciphered as its own bytes, without the inner Base64 step that the number above
  // goes through.
  data::SecureData::SetString("FCMToken", "tok-123");
  EXPECT_EQ(store->GetString("QV-N6b5pjs5CohTI6TPHML71g=="), "7VpPlrKSc6m2vim8z0WlnQg==");
}

TEST_F(SecureData, EveryTypeRoundTripsAndWritesItsTypeCode) {
  data::SecureData::SetBool("b", true);
  data::SecureData::SetInt("i", -123456);
  data::SecureData::SetUInt("u", 4000000000u);
  // The 64-bit extremes would come back changed if a value passed through a double or a narrower
  // integer. The comparisons below are exact for the floating types too, so no digit may be lost.
  data::SecureData::SetLong("l", std::numeric_limits<int64_t>::min());
  data::SecureData::SetULong("ul", std::numeric_limits<uint64_t>::max());
  data::SecureData::SetFloat("f", 0.2f);
  data::SecureData::SetDouble("d", -1.0 / 3.0);
  // The escape \xA9 ends here only because 'l' is not a hexadecimal digit; a following letter from
  // a to f would be taken into it.
  data::SecureData::SetString("s", "h\xC3\xA9llo \"world\"");
  EXPECT_TRUE(data::SecureData::GetBool("b", false));
  EXPECT_EQ(data::SecureData::GetInt("i", 0), -123456);
  EXPECT_EQ(data::SecureData::GetUInt("u", 0), 4000000000u);
  EXPECT_EQ(data::SecureData::GetLong("l", 0), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(data::SecureData::GetULong("ul", 0), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(data::SecureData::GetFloat("f", 0), 0.2f);
  EXPECT_EQ(data::SecureData::GetDouble("d", 0), -1.0 / 3.0);
  EXPECT_EQ(data::SecureData::GetString("s", ""), "h\xC3\xA9llo \"world\"");
  const std::pair<const char*, char> codes[] = {{"b", '0'}, {"i", '1'}, {"u", '2'}, {"l", '3'},
                                                {"ul", '4'}, {"f", '5'}, {"d", '6'}, {"s", '7'}};
  // The type code stands in front of the cipher text, not inside it, so it can be checked without
  // deciphering.
  for (const auto& [key, code] : codes) EXPECT_EQ(store->GetString(data::SecureData::EncryptedKey(key))[0], code) << key;
  // The largest 64-bit value: 8 bytes -> 12 Base64 characters -> one 16-byte block -> 24 characters.
  EXPECT_EQ(store->GetString(data::SecureData::EncryptedKey("ul")).size(), 25u);
}

TEST_F(SecureData, MissingAndEmptyEntriesGiveTheDefault) {
  EXPECT_EQ(data::SecureData::GetInt("absent", 7), 7);
  EXPECT_FALSE(data::SecureData::HasKey("absent"));
  data::SecureData::SetString("empty", "");
  EXPECT_TRUE(data::SecureData::HasKey("empty"));
  // An empty text leaves the type code with no cipher text behind it. Reads treat that like a
  // missing entry, so only HasKey can tell the two apart.
  EXPECT_EQ(store->GetString(data::SecureData::EncryptedKey("empty")), "7");
  EXPECT_EQ(data::SecureData::GetString("empty", "dflt"), "dflt");
  // Emptiness is settled before the type matters: the entry carries the string code '7', yet the
  // int read gives its default instead of an error.
  EXPECT_EQ(data::SecureData::GetInt("empty", 3), 3);
  // false is a stored byte 0, not an empty text.
  data::SecureData::SetBool("flag", false);
  // The default is the opposite of the stored value, so false can only have come from the entry.
  EXPECT_FALSE(data::SecureData::GetBool("flag", true));
  // Here even the type code is missing, and the read still falls back to the default.
  store->SetString(data::SecureData::EncryptedKey("blank"), "");
  EXPECT_EQ(data::SecureData::GetFloat("blank", 1.5f), 1.5f);
}

// Lookups depend on this repeatability: each call enciphers the plain name again and must arrive
// at the same entry name. With a random element in the cipher, the second write would add an entry
// instead of replacing the first.
TEST_F(SecureData, SameValueTwiceGivesTheSameTextAndNamesMapBack) {
  data::SecureData::SetULong("CurrentCash", 1234);
  const std::string first = store->GetString(data::SecureData::EncryptedKey("CurrentCash"));
  data::SecureData::SetULong("CurrentCash", 1234);
  EXPECT_EQ(store->GetString(data::SecureData::EncryptedKey("CurrentCash")), first);
  EXPECT_EQ(store->Keys().size(), 1u);
  const std::string name = store->Keys()[0];
  EXPECT_TRUE(data::SecureData::IsEncryptedKey(name));
  EXPECT_EQ(data::SecureData::DecryptKey(name), "CurrentCash");
  // A name without the prefix counts as plain and is returned unchanged, while one with the prefix
  // must decipher or it is an error.
  EXPECT_EQ(data::SecureData::DecryptKey("GDPR"), "GDPR");
  EXPECT_THROW(data::SecureData::DecryptKey("QV-garbage"), SecureDataError);
}

TEST_F(SecureData, TypeCodeIsNotComparedOnRead) {
  data::SecureData::SetLong("wide", 0x0000000500000007);
  // The stored bytes are 07 00 00 00 05 00 00 00, low byte first, and an int read takes the first
  // four, giving 7. Surplus bytes are accepted.
  EXPECT_EQ(data::SecureData::GetInt("wide", 0), 7);  // low half
  data::SecureData::SetInt("narrow", 7);
  // The other direction fails on length, not on the type code: four bytes are stored where a
  // 64-bit read needs eight.
  EXPECT_THROW(data::SecureData::GetLong("narrow", 0), SecureDataError);
}

// A defective entry throws an error naming the key, and the entry stays exactly as it was.
TEST_F(SecureData, DefectiveEntriesThrowAndAreLeftAlone) {
  const std::string name = data::SecureData::EncryptedKey("CurrentLevel");
  struct Case {
    const char* what;
    std::string stored;
  };
  // The leading '1' is the int type code; the faults lie behind it, at different layers. "AAA=",
  // for example, deciphers and decodes properly and fails only at the end, because it yields too
  // few bytes.
  const Case cases[] = {
      {"not Base64", "1not base64!"},
      {"not whole blocks", "1" + Encryption::EncryptString("x").substr(0, 20) + "=="},
      {"bad padding", "1AAAAAAAAAAAAAAAAAAAAAA=="},
      {"inner text not Base64", "1" + Encryption::EncryptString("###")},
      {"too short for the type", "1" + Encryption::EncryptString("AAA=")},  // 2 bytes for a 4-byte int
      {"deciphers to bytes that are not text", "1" + Encryption::EncryptString("\xff\xfe")},
  };
  for (const Case& c : cases) {
    store->SetString(name, c.stored);
    try {
      data::SecureData::GetInt("CurrentLevel", 1);
      // Reached only when the read returned normally. The failure is recorded without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const SecureDataError& e) {
      // The error carries the plain name the caller used, not the enciphered one under which the
      // entry is stored.
      EXPECT_EQ(e.key(), "CurrentLevel") << c.what;
      EXPECT_NE(std::string(e.what()).find("CurrentLevel"), std::string::npos) << c.what;
    }
    EXPECT_EQ(store->GetString(name), c.stored) << c.what;
    EXPECT_EQ(store->Keys().size(), 1u);
  }
}

// Random stored values behind every type code: each typed read either decodes or throws
// SecureDataError, never anything else, and never reads outside its buffers (sanitized build).
TEST_F(SecureData, RandomDamagedValuesGiveOnlyTheHandledError) {
  const std::string name = data::SecureData::EncryptedKey("k");
  uint32_t seed = 777;
  // A fixed seed and wrapping unsigned arithmetic give the same sequence on every run, so a
  // failing round can be reproduced. Adding or moving a call to next() changes all the data after
  // it.
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 300; ++round) {
    std::string inner(next() % 12, '\0');
    for (char& c : inner) c = static_cast<char>(next());
    std::string value = std::string(1, static_cast<char>('0' + next() % 8));
    switch (next() % 3) {
      case 0: value += Encryption::EncryptString(inner); break;      // deciphers, inner text is junk
      case 1: value += platform::Base64::Encode(inner + inner); break;  // not cipher text
      default: value += inner; break;                                 // not even Base64
    }
    store->SetString(name, value);
    // Only SecureDataError is swallowed; any other exception type escapes to EXPECT_NO_THROW
    // below. Each read gets its own try block, so one that throws does not keep the later ones
    // from running.
    auto read = [](auto get) {
      try {
        get();
      } catch (const SecureDataError&) {
      }
    };
    EXPECT_NO_THROW({
      read([] { data::SecureData::GetBool("k", false); });
      read([] { data::SecureData::GetInt("k", 0); });
      read([] { data::SecureData::GetULong("k", 0); });
      read([] { data::SecureData::GetDouble("k", 0); });
      read([] { data::SecureData::GetString("k", ""); });
      read([] { data::SecureData::GetDateTime("k", DateTime{}); });
      read([] { data::SecureData::GetTimeSpan("k", TimeSpan(0)); });
    });
    EXPECT_EQ(store->GetString(name), value);
  }
}

TEST_F(SecureData, AnotherKeyCannotFindOrReadTheEntries) {
  data::SecureData::SetInt("CurrentLevel", 9);
  const std::string storedName = store->Keys()[0];
  const std::string storedValue = store->GetString(storedName);
  // The pad character is part of the key, so changing it changes the enciphered names as well. The
  // old entry is still in the store, but lookups now ask for another name and report it as
  // missing.
  PersistenceSettings::SetPadCharacter('~');
  EXPECT_FALSE(data::SecureData::HasKey("CurrentLevel"));
  EXPECT_EQ(data::SecureData::GetInt("CurrentLevel", 1), 1);
  // The same entry copied under the new name: it deciphers with the wrong key and is refused.
  store->SetString(data::SecureData::EncryptedKey("CurrentLevel"), storedValue);
  EXPECT_THROW(data::SecureData::GetInt("CurrentLevel", 1), SecureDataError);
  PersistenceSettings::Reset();
  // With the default pad back, the lookup finds the original entry again; the copy made above sits
  // under a different name and does not disturb it.
  EXPECT_EQ(data::SecureData::GetInt("CurrentLevel", 1), 9);
}

TEST_F(SecureData, KeyFromIdentifierAndPad) {
  auto key = [](std::string_view id, char pad) {
    auto k = Encryption::BuildKey(id, pad);
    return std::string(k.begin(), k.end());
  };
  // The last character is dropped and the rest filled up to 32 bytes: "abc" gives "ab" and 30
  // pads, and "a" leaves nothing but pads.
  EXPECT_EQ(key("abc", '*'), "ab" + std::string(30, '*'));
  EXPECT_EQ(key("a", '*'), std::string(32, '*'));
  EXPECT_EQ(key(std::string(40, 'x') + "yz", '*'), std::string(31, 'x') + "*");  // at most 31 characters
  // Characters are counted, not bytes: the two-byte first letter becomes a single '?', the final
  // 't' is dropped, and 29 pads complete the 32.
  EXPECT_EQ(key("\xC3\xA9tat", '-'), "?ta" + std::string(29, '-'));  // non-ASCII becomes '?'
  // The device's identifier is the default source; an override wins over it.
  const std::string deviceId = platform::Device::applicationIdentifier();
  platform::Device::SetApplicationIdentifier("org.example.other");
  EXPECT_EQ(PersistenceSettings::ApplicationIdentifier(), "org.example.other");
  // An empty device identifier falls back to the built-in one, so a key can still be formed.
  platform::Device::SetApplicationIdentifier("");
  EXPECT_EQ(PersistenceSettings::ApplicationIdentifier(), "com.brinehold.skyvolt");
  platform::Device::SetApplicationIdentifier(deviceId);
  PersistenceSettings::SetApplicationIdentifier("com.override");
  EXPECT_EQ(PersistenceSettings::ApplicationIdentifier(), "com.override");
  PersistenceSettings::Reset();
  EXPECT_EQ(PersistenceSettings::ApplicationIdentifier(), deviceId);

  testing_support::ScopedLogCapture log;
  // Refused settings return false, log one error each and leave the previous value in force.
  EXPECT_FALSE(PersistenceSettings::SetApplicationIdentifier(""));
  EXPECT_FALSE(PersistenceSettings::SetPadCharacter('\n'));
  EXPECT_EQ(PersistenceSettings::PadCharacter(), PersistenceSettings::kDefaultPadCharacter);
  EXPECT_EQ(log.errors().size(), 2u);
}

// The gap between 0 and 5 keeps an enumerator's number distinct from its position in the name
// table, so mixing up the two would show.
enum class Mode { Easy = 0, Hard = 5 };
constexpr std::pair<Mode, std::string_view> kModeNames[] = {{Mode::Easy, "Easy"}, {Mode::Hard, "Hard"}};

TEST_F(SecureData, EnumsDatesAndDurationsAreText) {
  data::SecureData::SetEnum<Mode>("mode", Mode::Hard, kModeNames);
  EXPECT_EQ(data::SecureData::GetString("mode", ""), "Hard");
  EXPECT_EQ(data::SecureData::GetEnum<Mode>("mode", Mode::Easy, kModeNames), Mode::Hard);
  // Decimal text is accepted as well as a name. Text that is neither throws, and the default is
  // kept for a missing entry.
  data::SecureData::SetString("mode", "5");
  EXPECT_EQ(data::SecureData::GetEnum<Mode>("mode", Mode::Easy, kModeNames), Mode::Hard);
  data::SecureData::SetString("mode", "Nightmare");
  EXPECT_THROW(data::SecureData::GetEnum<Mode>("mode", Mode::Easy, kModeNames), SecureDataError);
  EXPECT_EQ(data::SecureData::GetEnum<Mode>("absent", Mode::Hard, kModeNames), Mode::Hard);

  // The seventh argument counts 100-nanosecond ticks and the last one minutes from UTC, so -330 is
  // written as -05:30. With no kind given, the text has no suffix.
  const DateTime dates[] = {
      DateTime::FromCivil(2026, 12, 30, 1, 28, 34, 1234567, DateTimeKind::Utc),
      DateTime::FromCivil(2024, 2, 29, 23, 59, 59, 0, DateTimeKind::Local, -330),
      DateTime::FromCivil(1, 1, 1, 0, 0, 0, 0),
  };
  const char* texts[] = {"2026-12-30T01:28:34.1234567Z", "2024-02-29T23:59:59.0000000-05:30",
                         "0001-01-01T00:00:00.0000000"};
  for (size_t i = 0; i < std::size(dates); ++i) {
    data::SecureData::SetDateTime("when", dates[i]);
    EXPECT_EQ(data::SecureData::GetString("when", ""), texts[i]);
    EXPECT_EQ(data::SecureData::GetDateTime("when", DateTime{}), dates[i]) << texts[i];
  }
  // In turn: a leap day in a common year, a space where the 'T' belongs, and no date at all.
  for (const char* bad : {"2023-02-29T00:00:00.0000000", "2026-12-30 01:28:34Z", "yesterday"}) {
    data::SecureData::SetString("when", bad);
    EXPECT_THROW(data::SecureData::GetDateTime("when", DateTime{}), SecureDataError) << bad;
  }

  // The negative limit is one tick larger in size than the positive one, so its magnitude does not
  // fit a signed 64-bit count; formatting or parsing by simple negation would overflow there.
  const std::pair<TimeSpan, const char*> spans[] = {
      {TimeSpan(0), "00:00:00"},
      {std::chrono::hours(26) + std::chrono::minutes(3) + TimeSpan(5), "1.02:03:00.0000005"},
      {-std::chrono::seconds(90), "-00:01:30"},
      {TimeSpan::max(), "10675199.02:48:05.4775807"},  // the longest durations 64-bit ticks hold
      {TimeSpan::min(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& [span, text] : spans) {
    data::SecureData::SetTimeSpan("span", span);
    EXPECT_EQ(data::SecureData::GetString("span", ""), text);
    // The default of one tick equals none of the spans, so a silent fallback could not pass.
    EXPECT_EQ(data::SecureData::GetTimeSpan("span", TimeSpan(1)), span) << text;
  }
  // In the right form but not a duration, or beyond the longest one: an error, never a wrapped value.
  for (const char* bad : {"25:00:00", "10675199.02:48:05.4775808", "-10675199.02:48:05.4775809",
                          "10675199.23:59:59.9999999", "-10675199.23:59:59", "10675200.00:00:00"}) {
    data::SecureData::SetString("span", bad);
    EXPECT_THROW(data::SecureData::GetTimeSpan("span", TimeSpan(0)), SecureDataError) << bad;
  }
}

}  // namespace
