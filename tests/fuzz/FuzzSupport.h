// Shared by the fuzz targets: quiet logs, a rule check that stops the run with its reason, a scratch
// folder for inputs that must be files, and a snapshot of a key-value store.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace fuzz {

// A broken rule is a finding like a crash: say which and stop.
#define FUZZ_RULE(cond, ...)                                                  \
  do {                                                                        \
    if (!(cond)) {                                                            \
      std::fprintf(stderr, "rule broken at %s:%d: %s\n", __FILE__, __LINE__, #cond); \
      std::fprintf(stderr, __VA_ARGS__);                                      \
      std::fprintf(stderr, "\n");                                             \
      std::abort();                                                           \
    }                                                                         \
  } while (0)

// Collects the engine's log lines instead of printing them (a fuzzer prints millions).
class LogLines {
 public:
  LogLines() {
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
      if (level == platform::LogLevel::Error) errors.emplace_back(text);
    });
  }
  ~LogLines() { platform::Log::SetSink({}); }
  std::vector<std::string> errors;
};

// A folder of this process for inputs that the code under test reads from files.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    const char* base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::filesystem::path p = std::filesystem::path(base) / ("skyvolt-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::path(std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") /
                                      ("skyvolt-fuzz-" + std::to_string(::getpid())),
                                  ec);
    });
    return p;
  }();
  return folder;
}

inline void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
}

// Every entry of a store with its type and value, to show that a read changed nothing.
inline std::map<std::string, std::string> Snapshot(const platform::KeyValueStore& store) {
  std::map<std::string, std::string> out;
  for (const std::string& key : store.Keys()) {
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) {
      out[key] = "i" + std::to_string(store.GetInt(key));
      continue;
    }
    const float f0 = store.GetFloat(key, 0), f1 = store.GetFloat(key, 1);
    if (f0 == f1 || (std::isnan(f0) && std::isnan(f1))) {
      uint32_t bits;
      std::memcpy(&bits, &f0, 4);
      out[key] = "f" + std::to_string(bits);
      continue;
    }
    out[key] = "s" + store.GetString(key);
  }
  return out;
}

// Equal as stored: floats by their bits, so that a NaN read back as the same NaN counts as equal.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace fuzz
