#include "app/App.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/DumpLevel.h"
#include "app/MainLoop.h"
#include "app/NotificationsCommand.h"
#include "app/SaveInspector.h"
#include "app/ValidateDataCommand.h"
#include "core/ZelkConfig.h"
#include "persistence/UserData.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SimRemoteConfigSdk.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SqliteStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"
#include "scenes/StartupScenes.h"
#include "services/Transition.h"

#ifndef SKYVOLT_DEFAULT_RESOURCES
#define SKYVOLT_DEFAULT_RESOURCES "resources"
#endif

namespace skyvolt_app {
namespace {

int Fail(const std::string& line, int status = 1) {
  std::fprintf(stderr, "skyvolt: %s\n", line.c_str());
  return status;
}

// The data folder: --data-dir, else the user's data folder. Created if missing.
bool ResolveDataDir(const Options& o, std::string& out, std::string& error) {
  out = o.dataDir.empty() ? platform::Device::userDataFolder() : o.dataDir;
  if (out.empty()) {
    error = "no user data folder on this system; give one with --data-dir DIR";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec || !std::filesystem::is_directory(out)) {
    error = fmt::format("--data-dir: cannot use '{}' as the data folder ({})", out, ec ? ec.message() : "not a folder");
    return false;
  }
  return true;
}

platform::ScreenInsets SafeInsets(const Options& o) {
  return {static_cast<float>(o.safeTop), static_cast<float>(o.safeBottom), static_cast<float>(o.safeLeft),
          static_cast<float>(o.safeRight)};
}

}  // namespace

int RunApp(int argc, char** argv, AutoplayTimings* autoplayTimings) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = ParseCommandLine(args);
  if (parsed.error) return Fail(*parsed.error + " (see --help)", 2);
  const Options& o = parsed.options;
  if (o.help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }

  const std::string resources = o.resourcesDir.empty() ? SKYVOLT_DEFAULT_RESOURCES : o.resourcesDir;
  platform::Resources::SetRoot(resources);
  if (o.validateData) return RunValidateData(resources);
  if (o.dumpLevel >= 1) return RunDumpLevel(o.dumpLevel, o.seed, std::cout, std::cerr);

  std::string dataDir, error;
  if (!ResolveDataDir(o, dataDir, error)) return Fail(error);
  if (o.saveCommand) return RunSaveInspector(o.saveArgs, dataDir);
  if (o.notificationsCommand) return RunNotificationsCommand(dataDir, std::cout, std::cerr);

  // Bad designer data is refused here, with its lines, rather than failing somewhere in a run.
  {
    DesignerDataReport report = CheckDesignerData(resources);
    if (!report.problems.empty()) {
      for (const std::string& line : report.problems) std::fprintf(stderr, "%s\n", line.c_str());
      return Fail(fmt::format("the designer data in '{}' has {} problem(s); the game will not start", resources,
                              report.problems.size()));
    }
  }

  Zelk::ZelkConfig::CheatEnable = o.cheats;
  Zelk::ZelkConfig::LogEnable = o.log;
  if (o.log) {
    std::string logPath = (std::filesystem::path(dataDir) / "skyvolt.log").string();
    if (!platform::Log::SetFile(logPath)) return Fail(fmt::format("--log: cannot write '{}'", logPath));
  }
  // Autoplay plays the game, not the network rule: without --network it plays online (a frozen game
  // would never finish its runs).
  platform::NetworkMode mode = o.autoplay && !o.networkGiven ? platform::NetworkMode::Online : platform::NetworkMode::System;
  if (o.networkGiven) platform::Device::ParseNetworkMode(o.network, mode);
  platform::Device::SetNetworkMode(mode);
  platform::Random::InitState(o.seed);

  // The save: never run on a throw-away store, or the player's progress would silently vanish.
  // Autoplay is the exception: it plays from a fresh save (repeatable lines) and leaves the player's alone,
  // unless a career is played in a data folder given on purpose (that folder's save lasts across runs).
  if (o.autoplay && !(o.career && !o.dataDir.empty())) {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    if (o.level >= 1) Zelk::UserData::SetLevel(o.level);
  } else {
    std::string savePath = (std::filesystem::path(dataDir) / "save.db").string();
    auto store = platform::SqliteStore::Open(savePath);
    if (!store) return Fail(fmt::format("cannot open the save '{}' (see the error above)", savePath));
    platform::Prefs::Install(std::move(store));
    if (o.level >= 1) Zelk::UserData::SetLevel(o.level);
  }

  // The window outlives the engine: the renderer releases its GL objects while the context exists.
  std::unique_ptr<platform::Window> window;
  if (!o.headless) {
    platform::Window::Options windowOptions;
    if (o.gles) windowOptions.context = platform::GlContextKind::Es;
    windowOptions.safeInsets = SafeInsets(o);
    window = platform::Window::Open(windowOptions);
    if (!window) return Fail("no window could be opened (run with --headless to play without one)");
  }
  platform::Engine engine;
  platform::PresentationOptions presentation;
  presentation.presentEachFrame = false;  // the main loop shows each frame
  presentation.drawScreenCutouts = o.safeAreaGiven;
  platform::EngineServices services;
  if (o.autoplay && o.headless) {
    // Headless autoplay plays the game's logic only (input, physics, tweens): nothing would be seen
    // or heard, and drawing into the null renderer would take most of each frame.
    services.input = &engine.AddSystem<platform::InputSystem>();
    services.physics = &engine.AddSystem<platform::PhysicsWorld>();
    services.tweens = &engine.AddSystem<platform::TweenSystem>();
    engine.AddSystem<platform::UISystem>();  // the screens are pressed as a finger would
  } else {
    services = platform::InstallEngineServices(engine, window.get(), presentation);
  }
  // Headless, the simulated notch lands on the fixed screen at once; a window applies it each frame.
  if (o.safeAreaGiven) services.input->SetSafeInsets(SafeInsets(o));

  // The simulated SDKs answer from their own thread; their records go to the data folder (autoplay
  // on a fresh save keeps them in memory unless --data-dir is given, only their last lines, as
  // nobody reads them back: a long session must not grow by every line).
  const bool recordsInMemory = o.autoplay && o.dataDir.empty();
  platform::SdkHost& sdkHost = platform::SdkHost::Install(engine,
                             platform::SdkSettings::Load(o.sdkConfig.empty() ? platform::SdkSettings::DefaultPath()
                                                                             : o.sdkConfig),
                             recordsInMemory ? std::string() : dataDir,
                             recordsInMemory ? platform::SdkRecord::kKeptLinesUnread : 0);
  if (!o.remoteConfig.empty()) {
    std::error_code missing;
    if (!std::filesystem::exists(o.remoteConfig, missing))
      std::fprintf(stderr, "%s\n", fmt::format("--remote-config: '{}' does not exist; the game's defaults are used",
                                               o.remoteConfig).c_str());
    sdkHost.Get<platform::SimRemoteConfigSdk>().SetPublisherFile(o.remoteConfig);
  }

  Brinehold::Skyvolt::GameSceneOptions sceneOptions;
  sceneOptions.startOnLoad = o.start;
  Brinehold::Skyvolt::RegisterGameScenes(engine, sceneOptions);
  Brinehold::Skyvolt::RegisterStartupScenes(engine);
  // A launch goes through the consent and loading scenes, whose Bootstrap starts the services.
  // Headless autoplay is a balancing tool: it boots the same services and goes straight to the game
  // scene, so its lines do not wait on (or depend on) the loading screen's ad wait.
  const bool throughStartup = !(o.autoplay && o.headless);
  if (throughStartup) {
    engine.LoadSceneImmediate(Brinehold::Skyvolt::kConsentScene);
  } else {
    Brinehold::Skyvolt::BootWithoutLoading();
    engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
  }
  auto inGameScene = [&engine] { return engine.activeScene().buildIndex() == Brinehold::Skyvolt::kGameScene; };

  if (o.autoplay) {
    if (!inGameScene()) {
      // Watching in a window: the start-up screens play out and the first launch's app-open ad is
      // closed as a player closes it (headless it closes itself); the runs begin at the home screen.
      auto atHome = [&engine, &inGameScene] {
        platform::UiDriver ui(engine);
        if (ui.Find("TestAd/Close")) ui.Press("TestAd/Close");
        const bool covered = Zelk::Transition::Initialized() && Zelk::Transition::Instance()->mainFrame &&
                             Zelk::Transition::Instance()->mainFrame->activeInHierarchy();
        return inGameScene() && !covered && !ui.Find("TestAd");
      };
      LoopOptions startup;
      startup.until = atHome;
      RunMainLoop(engine, *services.input, window.get(), startup);
      if (!atHome()) return 0;  // the window was closed during start-up
    }
    AutoplayOptions autoplay;
    autoplay.runs = o.runs;
    autoplay.seed = o.seed;
    autoplay.career = o.career;
    autoplay.timings = autoplayTimings;
    return RunAutoplay(engine, *services.input, window.get(), autoplay, std::cout);
  }

  LoopOptions loop;
  loop.frames = o.frames;
  // A picture is of a fixed moment: frame N at 1/60 s of game time per frame, however slow the
  // machine draws. With --start, frame N of the run: the start-up screens play out first.
  loop.fixedStep = !o.screenshot.empty();
  if (loop.fixedStep && o.start && engine.activeScene().buildIndex() != Brinehold::Skyvolt::kGameScene) {
    LoopOptions startup;
    // The start-up screens on the same 1/60 s steps: on real time, how far the loading wait, the
    // cover's fade and the services' answers had got when the run began depended on the machine,
    // and a fast build used up the frame cap below in a few seconds, still on the loading screen.
    startup.fixedStep = true;
    startup.until = [&engine] { return engine.activeScene().buildIndex() == Brinehold::Skyvolt::kGameScene; };
    // A launch that never gets there (no network: the game waits behind the mask) still ends: the
    // start-up gets at most 30 s of game time, far more than its longest (about 6.5 s).
    startup.frames = 30 * 60;
    RunMainLoop(engine, *services.input, window.get(), startup);
  }
  RunMainLoop(engine, *services.input, window.get(), loop);
  if (!o.screenshot.empty() && !platform::SaveScreenshot(engine, o.screenshot))
    return Fail(fmt::format("--screenshot: could not write '{}'", o.screenshot));
  return 0;
}

}  // namespace skyvolt_app
