/*
 * Plays out a consent flow from settings: an info update sets the status, a form turns "required"
 * into "obtained", and the decision is kept on disk for the next run. RequestInfoUpdate has to be
 * answered before LoadAndShowFormIfRequired can show anything, because the status starts as
 * "unknown" even when a decision was loaded. Answers are posted through the host, and mutex_
 * guards the status and the decision. It is not recursive, so status() and decision() must be
 * called without holding it.
 */
#include "platform/sdk/SimConsentSdk.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkOverlay.h"

namespace platform {

ConsentSdk* ConsentSdk::Current() {
  SdkHost* host = SdkHost::Current();
  return host ? &host->Get<SimConsentSdk>() : nullptr;
}

SimConsentSdk::SimConsentSdk(SdkHost& host) : host_(host), record_(host.Record("consent.jsonl")) {
  const SdkSettings& s = host.settings();
  const nlohmann::json& section = s.Section("consent");
  // A null section keeps the defaults without a report; another non-object is reported. Each bad
  // value is reported on its own and leaves that one default in place.
  if (section.is_object()) {
    update_ = s.Behaviour("consent", "update", update_);
    form_ = s.Behaviour("consent", "form", form_);
    if (section.contains("formRequired")) {
      if (section["formRequired"].is_boolean())
        formRequired_ = section["formRequired"].get<bool>();
      else
        s.ReportProblem("consent.formRequired", "expected true or false");
    }
    if (section.contains("answer")) {
      if (section["answer"] == "accept" || section["answer"] == "refuse")
        answer_ = section["answer"].get<std::string>();
      else
        s.ReportProblem("consent.answer", "expected \"accept\" or \"refuse\"");
    }
    if (section.contains("canRequestAds")) {
      if (section["canRequestAds"].is_boolean())
        canRequestAds_ = section["canRequestAds"].get<bool>();
      else
        s.ReportProblem("consent.canRequestAds", "expected true or false");
    }
    if (section.contains("formSeconds")) {
      if (section["formSeconds"].is_number() && section["formSeconds"].get<double>() >= 0)
        formSeconds_ = section["formSeconds"].get<double>();
      else
        s.ReportProblem("consent.formSeconds", "expected a number of seconds >= 0");
    }
  } else if (!section.is_null()) {
    s.ReportProblem("consent", "expected an object");
  }
  // The plans are built from update_ and form_, so this has to follow the settings that may
  // replace them.
  updatePlan_ = SdkFailurePlan(update_);
  formPlan_ = SdkFailurePlan(form_);
  // Without a data folder statePath_ stays empty, which turns LoadStored and Save into no-ops.
  if (!host.dataDir().empty()) statePath_ = (std::filesystem::path(host.dataDir()) / "consent_state.json").string();
  LoadStored();
}

SimConsentSdk::~SimConsentSdk() { *alive_ = false; }

void SimConsentSdk::LoadStored() {
  if (statePath_.empty()) return;
  std::ifstream in(statePath_);
  if (!in) return;
  // With exceptions off, malformed JSON gives a discarded value that fails is_object and ends in
  // the error line below.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_object() && j.contains("decision") && j["decision"].is_string()) {
    decision_ = j["decision"].get<std::string>();
  } else {
    Log::Error(statePath_ + ": unreadable consent state; the consent form will ask again");
  }
}

void SimConsentSdk::Save() const {
  if (statePath_.empty()) return;
  std::ofstream out(statePath_, std::ios::trunc);
  out << nlohmann::json{{"decision", decision_}}.dump() << "\n";
}

void SimConsentSdk::Note(nlohmann::json line) const {
  line["sdk"] = "consent";
  // Rounds the SDK clock to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
  line["t"] = std::round(host_.now() * 1000) / 1000;
  record_.Append(line);
}

void SimConsentSdk::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  decision_.clear();
  status_ = "unknown";
  // Saving the empty decision makes the reset outlast the run: the next start loads "" and counts
  // as undecided.
  Save();
  Note({{"call", "reset"}});
}

void SimConsentSdk::RequestInfoUpdate(Done done) {
  Note({{"call", "requestInfoUpdate"}});
  // The outcome is fixed when the call is made, not when the delay runs out.
  const bool fails = updatePlan_.NextCallFails();
  std::weak_ptr<bool> alive = alive_;
  host_.Post(update_.delay, [this, alive, fails, done = std::move(done)] {
    // The token is null or false once the destructor has run, so a late answer returns before it
    // touches a member.
    auto token = alive.lock();
    if (!token || !*token) return;
    std::optional<std::string> error;
    if (fails) {
      error = update_.error;
    } else {
      std::lock_guard<std::mutex> lock(mutex_);
      // A stored decision wins over formRequired_. A failed update skips this and leaves the
      // status as it was.
      status_ = !decision_.empty() ? "obtained" : formRequired_ ? "required" : "notRequired";
    }
    Note({{"answer", "infoUpdate"}, {"error", error.value_or("")}, {"status", status()}});
    if (done) done(error);
  });
}

void SimConsentSdk::LoadAndShowFormIfRequired(Done dismissed) {
  Note({{"call", "loadAndShowFormIfRequired"}});
  std::string status = this->status();
  std::weak_ptr<bool> alive = alive_;
  // Each path below ends here, so dismissed gets one posted call whether the form was shown,
  // skipped or failed.
  auto answer = [this, alive, dismissed](std::optional<std::string> error, double delay) {
    host_.Post(delay, [this, alive, dismissed, error] {
      auto token = alive.lock();
      if (!token || !*token) return;
      Note({{"answer", "formDismissed"}, {"error", error.value_or("")}, {"decision", decision()}});
      if (dismissed) dismissed(error);
    });
  };
  if (status != "required") {
    answer(std::nullopt, 0);
    return;
  }
  if (formPlan_.NextCallFails()) {
    answer(form_.error, form_.delay);
    return;
  }
  SdkOverlay* overlay = SdkOverlay::Ensure();
  auto decide = [this, answer](const std::string& choice) {
    {
      // The lock covers Save, which reads decision_, and ends before the answer is posted, as that
      // callback locks again through decision().
      std::lock_guard<std::mutex> lock(mutex_);
      decision_ = choice;
      status_ = "obtained";
      Save();
    }
    answer(std::nullopt, 0);
  };
  if (!overlay) {
    decide(answer_);
    return;
  }
  SdkOverlay::PanelSpec spec;
  spec.name = "ConsentForm";
  spec.title = "Your privacy";
  spec.lines = {"Skyvolt and its ad partners would like to", "use your data to show personalised ads."};
  spec.countdown = static_cast<float>(formSeconds_);
  spec.countdownText = "";
  spec.headlessButton = answer_ == "accept" ? "Accept" : "Refuse";
  spec.buttons = {{"Accept", "Consent", true}, {"Refuse", "Do not consent", true}};
  // A close with anything but "Accept" counts as a refusal.
  spec.onClose = [decide](const std::string& button, bool) { decide(button == "Accept" ? "accept" : "refuse"); };
  overlay->Open(std::move(spec));
}

bool SimConsentSdk::CanRequestAds() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The decision itself is not looked at: after "refuse" the status is "obtained", so
  // canRequestAds_ alone settles the result. "unknown" and "required" give false.
  return canRequestAds_ && (status_ == "obtained" || status_ == "notRequired");
}

std::string SimConsentSdk::status() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return status_;
}

std::string SimConsentSdk::decision() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return decision_;
}

}  // namespace platform
