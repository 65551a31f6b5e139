// SimConsentSdk: our consent SDK (ConsentSdk), read from the "consent" section of the SDK settings:
// the info update's answer (delay, failure, error), whether a form is required, the form's answer
// (delay, failure, error), what the player answers ("accept" or "refuse"), and whether ads may be
// requested afterwards. The form is an overlay ("ConsentForm/Accept", "ConsentForm/Refuse"); in a
// headless run it answers by itself with the configured answer. Calls and answers go to
// consent.jsonl.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkHost;
class SdkRecord;

class SimConsentSdk : public ConsentSdk {
 public:
  explicit SimConsentSdk(SdkHost& host);
  ~SimConsentSdk() override;

  void Reset() override;
  void RequestInfoUpdate(Done done) override;
  void LoadAndShowFormIfRequired(Done dismissed) override;
  bool CanRequestAds() const override;

  // "unknown", "required", "notRequired", "obtained" (tests).
  std::string status() const;
  // The stored answer: "accept", "refuse" or "" (tests).
  std::string decision() const;

 private:
  void Note(nlohmann::json line) const;
  void Save() const;
  void LoadStored();

  SdkHost& host_;
  SdkRecord& record_;
  SdkBehaviour update_{0.4, SdkBehaviour::Failure::Never, 0, "Consent information update failed."};
  SdkBehaviour form_{0.2, SdkBehaviour::Failure::Never, 0, "Consent form could not load."};
  SdkFailurePlan updatePlan_, formPlan_;
  bool formRequired_ = false;
  std::string answer_ = "accept";
  bool canRequestAds_ = true;
  double formSeconds_ = 1;   // headless: how long the form stays before it answers

  mutable std::mutex mutex_;
  std::string status_ = "unknown";
  std::string decision_;
  std::string statePath_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
