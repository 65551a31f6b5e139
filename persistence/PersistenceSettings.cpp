/*
 * Holds the identifier and pad that the secure store's key is built from, in one static object.
 * The identifier is resolved anew on each read: the override if one is set, then the device's,
 * then the built-in default.
 */
#include "persistence/PersistenceSettings.h"

#include <optional>

#include "platform/device/Device.h"
#include "platform/log/Log.h"

namespace Zelk::Core::Data {
namespace {

struct Values {
  std::optional<std::string> identifier;  // unset: ask the device
  char pad = PersistenceSettings::kDefaultPadCharacter;
};

Values& Current() {
  static Values values;
  return values;
}

}  // namespace

std::string PersistenceSettings::ApplicationIdentifier() {
  if (Current().identifier) return *Current().identifier;
  std::string device = platform::Device::applicationIdentifier();
  return device.empty() ? std::string(kDefaultApplicationIdentifier) : device;
}

bool PersistenceSettings::SetApplicationIdentifier(std::string_view identifier) {
  if (identifier.empty()) {
    platform::Log::Error("[SecureData] the application identifier must not be empty; keeping \"" +
                         ApplicationIdentifier() + "\"");
    return false;
  }
  Current().identifier = std::string(identifier);
  return true;
}

char PersistenceSettings::PadCharacter() { return Current().pad; }

bool PersistenceSettings::SetPadCharacter(char pad) {
  // Bytes above 0x7F are refused whether char is signed or not: they are negative in one case and
  // above 0x7E in the other.
  if (pad < 0x20 || pad > 0x7E) {
    platform::Log::Error("[SecureData] the key pad must be one printable ASCII character; keeping '" +
                         std::string(1, Current().pad) + "'");
    return false;
  }
  Current().pad = pad;
  return true;
}

// Clears the override too, so the next encryption sees the difference and rebuilds its cipher.
void PersistenceSettings::Reset() { Current() = Values{}; }

}  // namespace Zelk::Core::Data
