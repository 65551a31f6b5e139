// PersistenceSettings: where the secure store takes its cipher key from. Values written under one
// identifier and pad can only be read under the same pair, so these change only in tests and tools.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace Zelk::Core::Data {

class PersistenceSettings {
 public:
  // Used when the device reports no identifier (the device's own default is the same text).
  static constexpr std::string_view kDefaultApplicationIdentifier = "com.brinehold.skyvolt";
  // Fills the cipher key on the right up to 32 characters. Printable ASCII.
  static constexpr char kDefaultPadCharacter = '#';

  // The identifier set here, else the device's (platform::Device::applicationIdentifier()), else
  // kDefaultApplicationIdentifier when the device reports an empty one.
  static std::string ApplicationIdentifier();
  // Overrides the device's identifier for the store. Refuses (error line, previous value kept,
  // false) an empty identifier.
  static bool SetApplicationIdentifier(std::string_view identifier);
  static char PadCharacter();  // default kDefaultPadCharacter
  // Refuses (error line, previous value kept, false) a character outside printable ASCII (0x20-0x7E).
  static bool SetPadCharacter(char pad);
  // Back to the device's identifier and the default pad.
  static void Reset();
};

}  // namespace Zelk::Core::Data
