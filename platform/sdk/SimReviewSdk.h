// SimReviewSdk: our in-app review library (ReviewSdk), read from the "review" section of the SDK
// settings: "request" and "launch" answers (delay, failure, and the error code name in "error").
// The dialog is an overlay ("ReviewDialog/Submit", "ReviewDialog/NotNow") that closes by itself in
// a headless run after "dialogSeconds". Calls and answers go to review.jsonl.
#pragma once

#include <memory>

#include "platform/sdk/ReviewSdk.h"
#include "platform/sdk/SdkBehaviour.h"

namespace platform {

class SdkHost;
class SdkRecord;

class SimReviewSdk : public ReviewSdk {
 public:
  explicit SimReviewSdk(SdkHost& host);
  ~SimReviewSdk() override;

  void RequestReviewFlow(Done done) override;
  void LaunchReviewFlow(Done done) override;
  int dialogsShown() const { return dialogsShown_; }

 private:
  void Answer(double delay, std::string error, Done done, const char* what);

  SdkHost& host_;
  SdkRecord& record_;
  SdkBehaviour request_{0.3, SdkBehaviour::Failure::Never, 0, "INTERNAL_ERROR"};
  SdkBehaviour launch_{0.1, SdkBehaviour::Failure::Never, 0, "INTERNAL_ERROR"};
  SdkFailurePlan requestPlan_, launchPlan_;
  double dialogSeconds_ = 1.5;
  bool haveInfo_ = false;
  int dialogsShown_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
