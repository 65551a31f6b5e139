/*
 * Turns the program's argument words into an Options value, or into one error message for the
 * user. A first word may pick a sub-command; after it a single loop reads flags from left to
 * right, and those that take a value fetch it through a shared helper that moves the loop's index.
 * Number parsing is strict and goes through one template, so a half-numeric word is refused
 * instead of cut short. Rules that tie several flags together are tested only after the loop,
 * which lets flags come in any order.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <fmt/format.h>

namespace skyvolt_app {
namespace {

// True only when the whole text is one number that fits T. from_chars skips no spaces and takes no
// plus sign, so " 5" and "+5" fail. "12x" fails too, but `out` has then already become 12, so
// callers must not use it after false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// "TOP,BOTTOM" or "TOP,BOTTOM,LEFT,RIGHT": whole pixels, 0 or more.
bool ParseSafeArea(const std::string& text, Options& o) {
  // The numbers are gathered here first and reach `o` only after every check, so a refused text
  // leaves the options as they were.
  std::vector<int> parts;
  size_t from = 0;
  while (true) {
    // For "44,34" the first comma is at 2, giving "44" and a new start of 3; the second search
    // finds none, so the rest, "34", is the last piece. A trailing or doubled comma gives an empty
    // piece, which ParseNumber refuses.
    size_t comma = text.find(',', from);
    int v = 0;
    if (!ParseNumber(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from), v) || v < 0)
      return false;
    parts.push_back(v);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (parts.size() != 2 && parts.size() != 4) return false;
  o.safeTop = parts[0];
  o.safeBottom = parts[1];
  // With two numbers the left and right edges keep the values they had.
  if (parts.size() == 4) {
    o.safeLeft = parts[2];
    o.safeRight = parts[3];
  }
  return true;
}

}  // namespace

// The neighbouring literals join into one string, so each line needs its own \n. Nothing ties this
// text to the parser: a flag or default changed in one place must be changed in the other by hand.
std::string HelpText() {
  return "Usage: skyvolt [options]\n"
         "       skyvolt save list | get KEY | set KEY TYPE VALUE | delete KEY [--data-dir DIR]\n"
         "       skyvolt notifications [--data-dir DIR]   (the reminders the device holds)\n"
         "\n"
         "Options:\n"
         "  --headless              run with no window, no GPU and no audio device (fixed 1/60 s frames)\n"
         "  --frames N              stop after N frames\n"
         "  --screenshot FILE       after the last frame (--frames N), save what is on screen as PNG; every frame\n"
         "                          then advances 1/60 s, the start-up screens' too, so frame N is the same moment\n"
         "                          on any machine; with --start the N frames count from the start of the run\n"
         "  --seed N                seed of the random source (default 1)\n"
         "  --data-dir DIR          folder of the save and the log (default: the user's data folder)\n"
         "  --resources DIR         folder of the designer data (default: the game's resources)\n"
         "  --network MODE          online, offline or system (default system: the system's report; without a\n"
         "                          network the game stops behind \"NO INTERNET..\": --network online plays\n"
         "                          offline; --autoplay plays online unless given)\n"
         "  --sdk-config FILE       how the simulated SDKs behave (default: resources/SdkSettings/SdkSettings.json)\n"
         "  --remote-config FILE    the publisher's remote values (default: remote-config.json in the data folder)\n"
         "  --validate-data         check the designer data, print each problem, and exit\n"
         "  --dump-level N          print every object the road of level N holds, as JSON lines, and exit\n"
         "                          (with --seed S for the random parts)\n"
         "  --start                 start the run as soon as the game scene has loaded\n"
         "  --level N               play level N (stored in the save as the next level, as the level picker does)\n"
         "  --autoplay              play runs with the autopilot (steering by simulated touches) and print\n"
         "                          one JSON line per run; a fresh save each time, the player's is untouched;\n"
         "                          the same --seed gives the same lines, except wallMs (real time taken)\n"
         "  --runs N                runs to play with --autoplay (default 1); run i is seeded S + i - 1, and\n"
         "                          the level moves on as the screens count it (--level N: start at N)\n"
         "  --career                with --autoplay: buy upgrades and take rewarded offers between runs, as a\n"
         "                          careful player would; the save lasts for all runs (in memory, or the\n"
         "                          save of --data-dir DIR); each line lists the purchases and the cash\n"
         "  --gles                  draw with OpenGL ES 3.0, as a phone does (default: OpenGL 3.3 core)\n"
         "  --safe-area T,B[,L,R]   pretend a notched phone: the pixels its notch, corners and gesture bar\n"
         "                          cover at the top, bottom (left, right) edges; the screens keep clear of them\n"
         "  --cheats                turn on the development aids\n"
         "  --log                   print information lines and write them to skyvolt.log in the data folder\n"
         "  --help                  show this text\n";
}

// The first error ends the loop, and options read before it stay filled in, so a caller must look
// at `error` before using them. When a flag is repeated, the later value replaces the earlier one.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  size_t i = 0;
  // The sub-commands count only as the very first word; "save" after a flag ends up as an unknown
  // option.
  if (!args.empty() && args[0] == "save") {
    o.saveCommand = true;
    i = 1;
  } else if (!args.empty() && args[0] == "notifications") {
    o.notificationsCommand = true;
    i = 1;
  }
  auto value = [&](const std::string& flag) -> std::optional<std::string> {
    // A following word that starts with "--" is taken for the next flag, so "--level --start"
    // reports a missing value. One dash passes, which lets "--seed -5" reach the number check.
    // After save, even a dashed word is accepted as the value.
    if (i + 1 >= args.size() || (!o.saveCommand && args[i + 1].rfind("--", 0) == 0)) {
      r.error = fmt::format("{} needs a value", flag);
      return std::nullopt;
    }
    // Moves the index onto the value, and the loop's own ++i then steps past it: with "--level 5"
    // at 0 and 1, the next word read is at 2.
    return args[++i];
  };
  for (; i < args.size() && !r.error; ++i) {
    const std::string& a = args[i];
    // The inspector's words may start with dashes (a value such as "--x"): only --data-dir is a flag.
    if (o.saveCommand && a != "--data-dir" && a != "--help") {
      o.saveArgs.push_back(a);
      continue;
    }
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--gles") {
      o.gles = true;
    } else if (a == "--safe-area") {
      if (auto v = value(a)) {
        if (!ParseSafeArea(*v, o))
          r.error = fmt::format("--safe-area: '{}' is not TOP,BOTTOM or TOP,BOTTOM,LEFT,RIGHT in whole pixels", *v);
        o.safeAreaGiven = true;
      }
    } else if (a == "--cheats") {
      o.cheats = true;
    } else if (a == "--log") {
      o.log = true;
    } else if (a == "--validate-data") {
      o.validateData = true;
    } else if (a == "--level") {
      if (auto v = value(a)) {
        // The range is tested only once parsing has succeeded, so 0 and "abc" get the same
        // message.
        if (!ParseNumber(*v, o.level) || o.level < 1) r.error = fmt::format("--level: '{}' is not a level number (1 or more)", *v);
      }
    } else if (a == "--start") {
      o.start = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--career") {
      o.career = true;
    } else if (a == "--runs") {
      if (auto v = value(a)) {
        if (!ParseNumber(*v, o.runs) || o.runs < 1) r.error = fmt::format("--runs: '{}' is not a run count (1 or more)", *v);
        o.runsGiven = true;
      }
    } else if (a == "--dump-level") {
      if (auto v = value(a)) {
        if (!ParseNumber(*v, o.dumpLevel) || o.dumpLevel < 1) r.error = fmt::format("--dump-level: '{}' is not a level number (1 or more)", *v);
      }
    } else if (a == "--frames") {
      if (auto v = value(a)) {
        if (!ParseNumber(*v, o.frames) || o.frames < 0) r.error = fmt::format("--frames: '{}' is not a frame count", *v);
      }
    } else if (a == "--seed") {
      if (auto v = value(a)) {
        if (!ParseNumber(*v, o.seed)) r.error = fmt::format("--seed: '{}' is not a whole number", *v);
        o.seedGiven = true;
      }
    } else if (a == "--data-dir") {
      if (auto v = value(a)) o.dataDir = *v;
    } else if (a == "--resources") {
      if (auto v = value(a)) o.resourcesDir = *v;
    } else if (a == "--sdk-config") {
      if (auto v = value(a)) o.sdkConfig = *v;
    } else if (a == "--remote-config") {
      if (auto v = value(a)) o.remoteConfig = *v;
    } else if (a == "--screenshot") {
      if (auto v = value(a)) o.screenshot = *v;
    } else if (a == "--network") {
      if (auto v = value(a)) {
        if (*v != "online" && *v != "offline" && *v != "system")
          r.error = fmt::format("--network: '{}' is not one of online, offline, system", *v);
        o.network = *v;
        o.networkGiven = true;
      }
    } else {
      // Stray words without dashes land here as well.
      r.error = fmt::format("unknown option '{}'", a);
    }
  }
  // Each check runs only while there is no error, so the first problem found is the one reported.
  // An accepted --frames is 0 or more, so a negative count here means none was given.
  if (!r.error && !o.screenshot.empty() && o.frames < 0) r.error = "--screenshot needs --frames N";
  if (!r.error && o.gles && o.headless) r.error = "--gles draws in a window; leave out --headless";
  // Uses the flag's presence, because a count of 1 could equally be the default.
  if (!r.error && o.runsGiven && !o.autoplay) r.error = "--runs needs --autoplay";
  if (!r.error && o.autoplay && o.start) r.error = "--autoplay starts each run itself; leave out --start";
  if (!r.error && o.career && !o.autoplay) r.error = "--career needs --autoplay";
  if (!r.error && o.saveCommand && o.saveArgs.empty()) r.error = "save: say list, get KEY, set KEY TYPE VALUE or delete KEY";
  return r;
}

}  // namespace skyvolt_app
