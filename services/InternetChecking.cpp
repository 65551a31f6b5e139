#include "services/InternetChecking.h"

#include "core/Networker.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "services/LoadingMask.h"

namespace Zelk {

void InternetChecking::OnCreate() { LoopChecking(); }

std::string InternetChecking::NoInternetText() {
  std::string text = "NO INTERNET..";
  // A phone's player knows what a lost network means; a developer on a desktop without one is
  // told how to go on.
  if (!platform::Device::isAndroid() && !platform::Device::isIOS()) {
    if (platform::Device::networkMode() == platform::NetworkMode::Offline)
      text += "\nThe game was started with --network offline. Start it with --network online to play.";
    else
      text += "\nThis computer reports no network. Start the game with --network online to play without one.";
  }
  return text;
}

void InternetChecking::LoopChecking() {
  if (Networker::IsInternetAvaiable()) {
    Invoke("LoopChecking", loopSeconds, [this] { LoopChecking(); });
    return;
  }
  frozen_ = true;
  platform::Time::SetTimeScale(0);
  platform::Log::Warning("[InternetChecking] NO INTERNET: the game is paused until a network is reachable");
  StartCoroutine(IEWaitInternet());
}

platform::Routine InternetChecking::IEWaitInternet() {
  if (LoadingMask* mask = LoadingMask::Instance()) mask->Show(NoInternetText());
  // Routines wait on frames, not on game time, so this goes on while the time scale is 0.
  co_await platform::WaitUntil([] { return Networker::IsInternetAvaiable(); });
  platform::Time::SetTimeScale(1);
  if (LoadingMask* mask = LoadingMask::Instance()) mask->Hide();
  frozen_ = false;
  platform::Log::Warning("[InternetChecking] The network is back: the game goes on");
  Invoke("LoopChecking", loopSeconds, [this] { LoopChecking(); });
}

}  // namespace Zelk
