// Device: what the game may ask of the phone (or the desktop standing in for it): the installed
// app's identifier, platform flags, target frame rate, the never-sleep switch, network
// reachability and haptics. All of it is safe to read from any thread.
#pragma once

#include <string>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Where reachability comes from: the system's report, or forced by `--network online|offline`.
enum class NetworkMode { System, Online, Offline };

class Device {
 public:
  // The installed application's identifier; a setting, default "com.brinehold.skyvolt".
  static std::string applicationIdentifier();
  static void SetApplicationIdentifier(std::string id);

  static bool isAndroid();   // false on the desktop build
  static bool isIOS();       // false on the desktop build
  static bool isEditor();    // false: there is no editor

  // Frames per second the main loop aims for in a window (headless runs ignore it). Default 60.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // Keeps the screen on while the game runs. Default false.
  static bool neverSleep();
  static void SetNeverSleep(bool on);

  static NetworkReachability internetReachability();
  static NetworkMode networkMode();
  static void SetNetworkMode(NetworkMode mode);
  // Parses "online", "offline" or "system"; false for anything else.
  static bool ParseNetworkMode(const std::string& text, NetworkMode& out);

  // The user's data folder for this game (created if missing), ending in '/'. Empty when the
  // system has none.
  static std::string userDataFolder();

  // A short vibration. The desktop has no motor: it counts them (tests read the count).
  static void Vibrate(int milliseconds = 40);
  static int vibrationCount();
};

}  // namespace platform
