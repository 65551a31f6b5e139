/*
 * Keeps device settings for the whole process and answers queries from them, from SDL or from the
 * operating system. Plain settings are atomics and the identifier is a string behind a mutex, so
 * getters and setters may run on different threads. A reachability query looks at the network mode
 * first and scans the interfaces only when no answer is forced.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace platform {
namespace {

std::mutex idMutex;
std::string& AppId() {
  static std::string id = "com.brinehold.skyvolt";
  return id;
}
std::atomic<int> frameRate{60};
std::atomic<bool> sleepOff{false};
std::atomic<int> mode{static_cast<int>(NetworkMode::System)};
std::atomic<int> vibrations{0};

// The system's report: some interface other than loopback is up and has an address. This is a
// reachability report, not a connection test. Asked at most once a second.
bool SystemHasNetwork() {
  using Clock = std::chrono::steady_clock;
  static std::mutex m;
  static Clock::time_point last{};
  static bool cached = false;
  std::lock_guard lock(m);
  auto now = Clock::now();
  // A default time point means no scan was made yet. After a scan at 10.0 s, a call at 10.4 s gets
  // the cached answer and one at 11.0 s scans again.
  if (last != Clock::time_point{} && now - last < std::chrono::seconds(1)) return cached;
  // Time and answer are set before the scan, so a failed getifaddrs counts as no network and is
  // not retried for a second either.
  last = now;
  cached = false;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return cached;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested before the family is
    // read.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
    if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) {
      cached = true;
      break;
    }
  }
  freeifaddrs(list);
  return cached;
}

}  // namespace

std::string Device::applicationIdentifier() {
  std::lock_guard lock(idMutex);
  return AppId();
}
void Device::SetApplicationIdentifier(std::string id) {
  std::lock_guard lock(idMutex);
  AppId() = std::move(id);
}

bool Device::isAndroid() { return false; }
bool Device::isIOS() { return false; }
bool Device::isEditor() { return false; }

int Device::targetFrameRate() { return frameRate; }
void Device::SetTargetFrameRate(int fps) { frameRate = fps; }

bool Device::neverSleep() { return sleepOff; }
void Device::SetNeverSleep(bool on) {
  sleepOff = on;
  // SDL is told only while its video subsystem is up; before that the call just stores the flag.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
}

NetworkReachability Device::internetReachability() {
  switch (static_cast<NetworkMode>(mode.load())) {
    case NetworkMode::Online: return NetworkReachability::ReachableViaLocalAreaNetwork;
    case NetworkMode::Offline: return NetworkReachability::NotReachable;
    case NetworkMode::System: break;
  }
  return SystemHasNetwork() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

NetworkMode Device::networkMode() { return static_cast<NetworkMode>(mode.load()); }
void Device::SetNetworkMode(NetworkMode m) { mode = static_cast<int>(m); }

// Matching is case-sensitive, and `out` keeps its value when the text is not recognised.
bool Device::ParseNetworkMode(const std::string& text, NetworkMode& out) {
  if (text == "online") out = NetworkMode::Online;
  else if (text == "offline") out = NetworkMode::Offline;
  else if (text == "system") out = NetworkMode::System;
  else return false;
  return true;
}

std::string Device::userDataFolder() {
  char* path = SDL_GetPrefPath("Brinehold", "Skyvolt");
  if (!path) return {};
  std::string out = path;
  SDL_free(path);
  return out;
}

void Device::Vibrate(int) { ++vibrations; }
int Device::vibrationCount() { return vibrations; }

}  // namespace platform
