/*
 * Plays an in-app review exchange in which a request grants a single-use permission and a launch
 * spends it to open a dialog overlay. Results go through Answer, which hands the host a delayed
 * task that logs and then calls back, with an empty error for success. Failure plans built from
 * the settings decide which calls fail.
 */
#include "platform/sdk/SimReviewSdk.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkOverlay.h"

namespace platform {

ReviewSdk* ReviewSdk::Current() {
  SdkHost* host = SdkHost::Current();
  return host ? &host->Get<SimReviewSdk>() : nullptr;
}

SimReviewSdk::SimReviewSdk(SdkHost& host) : host_(host), record_(host.Record("review.jsonl")) {
  const SdkSettings& s = host.settings();
  const nlohmann::json& section = s.Section("review");
  if (section.is_object()) {
    request_ = s.Behaviour("review", "request", request_);
    launch_ = s.Behaviour("review", "launch", launch_);
    if (section.contains("dialogSeconds")) {
      // The type test comes first because get<double>() throws on a non-number. A rejected value
      // such as -1 is reported and 1.5 stays.
      if (section["dialogSeconds"].is_number() && section["dialogSeconds"].get<double>() >= 0)
        dialogSeconds_ = section["dialogSeconds"].get<double>();
      else
        s.ReportProblem("review.dialogSeconds", "expected a number of seconds >= 0");
    }
  } else if (!section.is_null()) {
    s.ReportProblem("review", "expected an object");
  }
  requestPlan_ = SdkFailurePlan(request_);
  launchPlan_ = SdkFailurePlan(launch_);
}

SimReviewSdk::~SimReviewSdk() { *alive_ = false; }

void SimReviewSdk::Answer(double delay, std::string error, Done done, const char* what) {
  std::weak_ptr<bool> alive = alive_;
  host_.Post(delay, [this, alive, error, done, what] {
    // The task may outlive this object, so it holds a weak token and drops the answer, callback
    // included, once the SDK is gone.
    auto token = alive.lock();
    if (!token || !*token) return;
    // Time is kept to the millisecond: 1.23456 becomes 1234.56, then 1235, then 1.235.
    record_.Append({{"sdk", "review"}, {"answer", what}, {"error", error}, {"t", std::round(host_.now() * 1000) / 1000}});
    if (done) done(error);
  });
}

void SimReviewSdk::RequestReviewFlow(Done done) {
  record_.Append({{"sdk", "review"}, {"call", "requestReviewFlow"}});
  const bool fails = requestPlan_.NextCallFails();
  haveInfo_ = !fails;
  Answer(request_.delay, fails ? request_.error : "", std::move(done), "requestReviewFlow");
}

void SimReviewSdk::LaunchReviewFlow(Done done) {
  record_.Append({{"sdk", "review"}, {"call", "launchReviewFlow"}});
  if (!haveInfo_) {
    Answer(0, "INVALID_REQUEST", std::move(done), "launchReviewFlow");
    return;
  }
  // Spent before the outcome is known, so a launch that fails also needs a new request.
  haveInfo_ = false;
  if (launchPlan_.NextCallFails()) {
    Answer(launch_.delay, launch_.error, std::move(done), "launchReviewFlow");
    return;
  }
  ++dialogsShown_;
  SdkOverlay* overlay = SdkOverlay::Ensure();
  if (!overlay) {
    // Without an overlay, success comes after the time a dialog would have stayed up.
    Answer(dialogSeconds_, "", std::move(done), "launchReviewFlow");
    return;
  }
  SdkOverlay::PanelSpec spec;
  spec.name = "ReviewDialog";
  spec.title = "Enjoying Skyvolt?";
  spec.lines = {"Tap a star to rate it on the store.", "* * * * *"};
  spec.countdown = static_cast<float>(dialogSeconds_);
  spec.countdownText = "";
  spec.headlessButton = "Submit";
  spec.buttons = {{"NotNow", "Not now", true}, {"Submit", "Submit", true}};
  spec.onClose = [this, done](const std::string& button, bool) {
    record_.Append({{"sdk", "review"}, {"dialog", button.empty() ? "closed" : button}});
    // The store's dialog is another app: the game comes back to the foreground when it goes.
    if (Engine::HasCurrent()) Engine::Current().SendApplicationPause(false);
    // Success whichever button closed the dialog: the caller can't tell whether a rating was
    // given.
    Answer(0, "", done, "launchReviewFlow");
  };
  overlay->Open(std::move(spec));
  if (Engine::HasCurrent()) Engine::Current().SendApplicationPause(true);
}

}  // namespace platform
