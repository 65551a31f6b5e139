/*
 * Runs one command on a save file: list, get, set or delete. Run checks the words, opens the
 * database and installs it as the process's store, which must happen before the SecureData calls,
 * because they and the direct store calls have to work on the same file. Reading goes through
 * Describe, which starts from an entry's stored name; writing goes through Set, which lets the
 * table of known keys decide place and type. Problems travel up as exceptions, and
 * RunSaveInspector turns them into an exit status.
 */
#include "app/SaveInspector.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>

#include "persistence/SecureData.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SqliteStore.h"

namespace skyvolt_app {
namespace {

using Zelk::Core::Data::SecureData;
using Zelk::Core::Data::SecureDataError;

// Secure entries are read and written through SecureData, which enciphers their names; Plain ones
// go straight to the key-value store under their own name.
enum class Where { Secure, Plain };

// The save format: every key the game reads, where it lives and its type.
struct KnownKey {
  std::string_view key;
  Where where;
  std::string_view type;
};
// Set accepts only the listed type for these keys. The type words must be spelled as in
// kSecureTypes for Secure rows, and be int, float or string for Plain rows, or the key could not
// be set at all.
constexpr KnownKey kKnownKeys[] = {
    {"CurrentCash", Where::Secure, "ulong"},         {"CurrentLevel", Where::Secure, "int"},
    {"PlayTimes", Where::Secure, "ulong"},           {"CurrentStar", Where::Secure, "int"},
    {"LastStar", Where::Secure, "int"},              {"HighScore", Where::Secure, "int"},
    {"RateAdded", Where::Secure, "float"},           {"RateLevel", Where::Secure, "int"},
    {"RateCost", Where::Secure, "int"},              {"FireRateCostAdded", Where::Secure, "int"},
    {"RangeAdded", Where::Secure, "float"},          {"RangeLevel", Where::Secure, "int"},
    {"RangeCost", Where::Secure, "int"},             {"FireRangeCostAdded", Where::Secure, "int"},
    {"DamageAdded", Where::Secure, "float"},         {"YearAdded", Where::Secure, "int"},
    {"YearLevel", Where::Secure, "int"},             {"YearCost", Where::Secure, "int"},
    {"YearCostAdded", Where::Secure, "int"},         {"HighestNumberYearInGame", Where::Secure, "int"},
    {"PlaneLevel", Where::Secure, "int"},            {"PlaneInforLevel", Where::Secure, "int"},
    {"IncomeLevel", Where::Secure, "int"},           {"IncomeAdded", Where::Secure, "float"},
    {"IncomeMultiplier", Where::Secure, "float"},    {"IncomeCost", Where::Secure, "int"},
    {"IncomeCostAdded", Where::Secure, "int"},       {"DoublePlane", Where::Secure, "int"},
    {"DroneOffer", Where::Secure, "int"},            {"ItemProgressLevel", Where::Secure, "int"},
    {"ItemProgression", Where::Secure, "float"},     {"CanGetCurrentProgressItem", Where::Secure, "bool"},
    {"ShowOfferWeapon", Where::Secure, "bool"},      {"FirstSession", Where::Secure, "bool"},
    {"FCMToken", Where::Secure, "string"},           {"last_completed_level", Where::Secure, "int"},
    {"UserRated", Where::Secure, "bool"},            {"MusicEnable", Where::Plain, "int"},
    {"SoundEnable", Where::Plain, "int"},            {"VibrateEnable", Where::Plain, "int"},
    {"GDPR", Where::Plain, "int"},                   {"AdInterShowCount", Where::Plain, "int"},
};

// Returns a pointer into the constant table, or null for a key the game does not list; the match
// is exact, including case.
const KnownKey* FindKnown(std::string_view key) {
  for (const KnownKey& k : kKnownKeys)
    if (k.key == key) return &k;
  return nullptr;
}

// Secure type codes in order: "0" bool ... "7" string.
constexpr std::string_view kSecureTypes[] = {"bool", "int", "uint", "long", "ulong", "float", "double", "string"};

// The position in kSecureTypes is the type code, so "uint" gives 2. The bound 8 must follow the
// length of that table.
std::optional<int> SecureTypeIndex(std::string_view type) {
  for (int i = 0; i < 8; ++i)
    if (kSecureTypes[i] == type) return i;
  return std::nullopt;
}

// An error with its exit status. It can be thrown from any helper below Run, and its text is
// printed as it stands, so it should be one line without a line break.
class Failure : public std::runtime_error {
 public:
  Failure(std::string message, int status = 1) : std::runtime_error(std::move(message)), status(status) {}
  int status;
};

std::string Quote(std::string_view text) {
  std::string out = "\"";
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and get escaped
  // as control characters. A line feed becomes \x0a, which keeps an entry on one line.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A key as it can be typed back: bare when it is plain printable text without spaces, else quoted.
std::string ShowKey(std::string_view key) {
  bool bare = !key.empty();
  for (unsigned char c : key) bare = bare && c > 0x20 && c != 0x7F && c != '"' && c != '\\';
  return bare ? std::string(key) : Quote(key);
}

template <typename T>
std::string Number(T value) {
  // Without a precision, to_chars writes the shortest text that reads back as the same value. 64
  // characters hold any integer, float or double used here, so the error code is not looked at.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

template <typename T>
T ParseInteger(std::string_view text, std::string_view type) {
  T value{};
  // from_chars does not accept a leading plus, so it is skipped: "+5" gives 5.
  const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
  auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
  // The whole text must be used up, so "12x" is refused, and so is a number outside T's range or
  // "-1" for an unsigned type.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw Failure("set: '" + std::string(text) + "' is not a " + std::string(type) + " value", 2);
  return value;
}

template <typename T>
T ParseReal(std::string_view text, std::string_view type) {
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // refuse a good number.
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  // The text is parsed as a double even for float, so the range is checked before narrowing: 1e39
  // passes as a double and is refused as a float. Infinity and NaN are let through for both.
  const bool fits = std::is_same_v<T, double> || !std::isfinite(value) ||
                    std::fabs(value) <= std::numeric_limits<float>::max();
  // strtod skips leading white space, hence the separate test that refuses " 1"; ERANGE refuses
  // numbers such as 1e999.
  if (copy.empty() || end != copy.c_str() + copy.size() || errno == ERANGE || !fits || std::isspace(copy[0]))
    throw Failure("set: '" + copy + "' is not a " + std::string(type) + " value", 2);
  return static_cast<T>(value);
}

bool ParseBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw Failure("set: '" + std::string(text) + "' is not a bool value (true, false, 1 or 0)", 2);
}

// One entry's line: key, where, type, value.
std::string Line(std::string_view key, std::string_view where, std::string_view type, std::string_view value) {
  std::string line = ShowKey(key);
  // Pads the key to 28 columns but leaves at least one space: an 11-character key is filled up to
  // 28, a 30-character one becomes 31 and pushes the rest of its line right.
  line.resize(std::max<size_t>(line.size() + 1, 28), ' ');
  std::string kind = std::string(where) + " " + std::string(type);
  kind.resize(std::max<size_t>(kind.size() + 1, 15), ' ');
  return line + kind + std::string(value);
}

// The deciphered value of secure entry `key`, read the way the game reads its type.
std::string SecureValue(std::string_view key, char code) {
  switch (code) {
    case '0': return SecureData::GetBool(key, false) ? "true" : "false";
    case '1': return Number(SecureData::GetInt(key, 0));
    case '2': return Number(SecureData::GetUInt(key, 0));
    case '3': return Number(SecureData::GetLong(key, 0));
    case '4': return Number(SecureData::GetULong(key, 0));
    case '5': return Number(SecureData::GetFloat(key, 0));
    case '6': return Number(SecureData::GetDouble(key, 0));
    case '7': return Quote(SecureData::GetString(key, ""));
  }
  // Uses the same exception type as a failed decode, so Describe reports an unknown code within
  // the entry's line.
  throw SecureDataError(std::string(key), std::string("unknown type code '") + code + "'");
}

// Describes one stored entry by its stored name.
std::string Describe(platform::KeyValueStore& store, const std::string& storedName) {
  if (!SecureData::IsEncryptedKey(storedName)) {
    // Plain entries carry their type in the store; find it by asking with two different defaults.
    if (store.GetInt(storedName, 0) == store.GetInt(storedName, 1))
      return Line(storedName, "plain", "int", Number(store.GetInt(storedName)));
    // Here the integer reads have given back their differing defaults, so the entry is not an int.
    // NaN never equals itself, so two NaN answers need their own test or a stored NaN would be
    // shown as a string.
    const float f0 = store.GetFloat(storedName, 0), f1 = store.GetFloat(storedName, 1);
    if (f0 == f1 || (std::isnan(f0) && std::isnan(f1))) return Line(storedName, "plain", "float", Number(f0));
    return Line(storedName, "plain", "string", Quote(store.GetString(storedName)));
  }
  std::string key;
  try {
    // When the name cannot be deciphered there is no logical key to show, so the line carries the
    // stored name, which get and delete also accept.
    key = SecureData::DecryptKey(storedName);
  } catch (const SecureDataError& e) {
    return Line(storedName, "secure", "?", "undecodable: " + e.reason());
  }
  // The two-defaults test again: differing answers mean that the store holds no text under this
  // name.
  if (store.GetString(storedName, "a") != store.GetString(storedName, "b"))
    return Line(key, "secure", "?", "undecodable: the entry is not text");
  const std::string raw = store.GetString(storedName);
  if (raw.empty()) return Line(key, "secure", "?", "(empty)");
  // The first character of the text is the type code, so a leading '1' means int. Any character
  // outside '0' to '7' leaves the type as "?".
  const std::optional<int> index = raw[0] >= '0' && raw[0] <= '7' ? std::optional<int>(raw[0] - '0') : std::nullopt;
  const std::string_view type = index ? kSecureTypes[*index] : std::string_view("?");
  // A code with nothing after it is reported here and is not passed to the decoder.
  if (raw.size() == 1) return Line(key, "secure", type, "(no value)");
  try {
    // A failed decode becomes part of this entry's line, so list goes on with the remaining
    // entries.
    return Line(key, "secure", type, SecureValue(key, raw[0]));
  } catch (const SecureDataError& e) {
    return Line(key, "secure", type, "undecodable: " + e.reason());
  }
}

void Set(platform::KeyValueStore& store, const std::string& key, const std::string& type, const std::string& value) {
  const KnownKey* known = FindKnown(key);
  // The game reads a known key as one type, so `set CurrentLevel float 2` is refused with status 2
  // before anything is written.
  if (known && known->type != type)
    throw Failure("set: " + key + " is a " + std::string(known->type) + " in the save, not a " + type, 2);
  // A known key goes where the table says. An unknown one is plain only if a plain entry has that
  // name and no secure entry does; a new key therefore becomes secure.
  const bool plain = known ? known->where == Where::Plain : store.HasKey(key) && !SecureData::HasKey(key);
  if (plain) {
    // The value is parsed before the setter runs, so a bad one throws and leaves the stored entry
    // as it was. The same holds for the secure setters below.
    if (type == "int") return store.SetInt(key, ParseInteger<int32_t>(value, type));
    if (type == "float") return store.SetFloat(key, ParseReal<float>(value, type));
    if (type == "string") return store.SetString(key, value);
    throw Failure("set: " + key + " is a plain entry, which holds int, float or string", 2);
  }
  const std::optional<int> index = SecureTypeIndex(type);
  if (!index) throw Failure("set: unknown type '" + type + "' (bool, int, uint, long, ulong, float, double, string)", 2);
  // The cases follow the order of kSecureTypes; the default is index 7, string, which takes the
  // text unparsed.
  switch (*index) {
    case 0: return SecureData::SetBool(key, ParseBool(value));
    case 1: return SecureData::SetInt(key, ParseInteger<int32_t>(value, type));
    case 2: return SecureData::SetUInt(key, ParseInteger<uint32_t>(value, type));
    case 3: return SecureData::SetLong(key, ParseInteger<int64_t>(value, type));
    case 4: return SecureData::SetULong(key, ParseInteger<uint64_t>(value, type));
    case 5: return SecureData::SetFloat(key, ParseReal<float>(value, type));
    case 6: return SecureData::SetDouble(key, ParseReal<double>(value, type));
    default: return SecureData::SetString(key, value);
  }
}

// Puts the game's store back however the command ends.
class StoreSwap {
 public:
  explicit StoreSwap(std::unique_ptr<platform::KeyValueStore> store) { platform::Prefs::Install(std::move(store)); }
  // Also runs when an exception leaves Run. It ends the installed store, so references to that
  // store must not outlive this object.
  ~StoreSwap() { platform::Prefs::Install(nullptr); }
};

int Run(std::vector<std::string> args, std::string dataDir, std::ostream& out) {
  // Takes the first --data-dir found at any position and removes it with its folder from this copy
  // of the words, so `get KEY --data-dir DIR` counts as two words below.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--data-dir") continue;
    if (i + 1 >= args.size()) throw Failure("save: --data-dir needs a folder", 2);
    dataDir = args[i + 1];
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    break;
  }
  if (args.empty()) throw Failure("save: say list, get KEY, set KEY TYPE VALUE or delete KEY", 2);
  const std::string& command = args[0];
  // The count includes the command word itself; 0 marks an unknown command. The later args[1] to
  // args[3] rely on this check.
  const size_t expected = command == "list" ? 1 : command == "get" || command == "delete" ? 2 : command == "set" ? 4 : 0;
  if (expected == 0) throw Failure("save: unknown command '" + command + "' (list, get, set, delete)", 2);
  if (args.size() != expected) {
    const char* usage = command == "list" ? "save list" : command == "set" ? "save set KEY TYPE VALUE" : nullptr;
    throw Failure(usage ? std::string("usage: ") + usage : "usage: save " + command + " KEY", 2);
  }

  const std::string path = (std::filesystem::path(dataDir) / "save.db").string();
  std::error_code ec;
  // With the error code overload, a path that cannot be examined gives false instead of throwing,
  // and is reported as a missing save.
  if (command != "set" && !std::filesystem::exists(path, ec)) throw Failure("save: no save file at " + path);
  // list and get only read, so they work on a save they cannot write (a read-only folder).
  platform::SqliteStore::Options options;
  options.readOnly = command == "list" || command == "get";
  auto sqlite = platform::SqliteStore::Open(path, options);
  if (!sqlite) return 1;  // the store has printed the reason
  StoreSwap swap(std::move(sqlite));
  // Ownership has moved into Prefs, so the store is fetched from there; the reference is good
  // until swap is destroyed.
  platform::KeyValueStore& store = platform::Prefs::Store();

  if (command == "list") {
    // Stored names of secure entries are cipher text; the logical keys give the order a reader expects.
    std::vector<std::string> lines;
    for (const std::string& name : store.Keys()) lines.push_back(Describe(store, name));
    // Sorts the finished lines, which begin with the shown key; a quoted key starts with a quote
    // mark and so comes before letters.
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) out << line << '\n';
    return 0;
  }
  const std::string& key = args[1];
  if (command == "get") {
    // A secure entry wins over a plain one of the same name. Describe expects stored names, so the
    // key is enciphered first. The second branch also finds a stored cipher name given as it is.
    if (SecureData::HasKey(key)) out << Describe(store, SecureData::EncryptedKey(key)) << '\n';
    else if (store.HasKey(key)) out << Describe(store, key) << '\n';
    else throw Failure("get: no entry " + ShowKey(key) + " in " + path);
    return 0;
  }
  if (command == "delete") {
    // Looks in the same order as get, so it removes the entry that get would show; a plain entry
    // of the same name stays.
    if (SecureData::HasKey(key)) SecureData::DeleteKey(key);
    else if (store.HasKey(key)) store.DeleteKey(key);
    else throw Failure("delete: no entry " + ShowKey(key) + " in " + path);
    return 0;
  }
  Set(store, key, args[2], args[3]);
  return 0;
}

}  // namespace

int RunSaveInspector(const std::vector<std::string>& args, const std::string& dataDir) {
  return RunSaveInspector(args, dataDir, std::cout, std::cerr);
}

int RunSaveInspector(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                     std::ostream& err) {
  try {
    return Run(args, dataDir, out);
  } catch (const Failure& f) {
    err << f.what() << '\n';
    return f.status;
  } catch (const platform::StorageError&) {
    return 1;  // the store has printed the reason
  }
}

}  // namespace skyvolt_app
