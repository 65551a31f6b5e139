/*
 * Runs the review dialog in two steps, request then launch, with one request at a time guarded by
 * isRequesting. Each library answer is passed through Excutor before it touches this object, and
 * either Fail or the final step clears the guard.
 */
#include "services/rating/InAppReview.h"

#include "core/Excutor.h"
#include "core/Logs.h"
#include "platform/sdk/ReviewSdk.h"

namespace Zelk {

void InAppReview::OnDestroy() {
  *alive_ = false;
  SingletonBehaviour<InAppReview>::OnDestroy();
}

void InAppReview::Fail(const std::string& code) {
  Logs::LogError("[IAR] " + code);
  isRequesting = false;
}

void InAppReview::RequestNativeReview(std::function<void()> callback) {
  if (isRequesting) return;
  platform::ReviewSdk* sdk = platform::ReviewSdk::Current();
  isRequesting = true;
  Logs::Log("[IAR] Start request native review..");
  if (!sdk) {
    Fail("REVIEW_LIBRARY_MISSING");
    return;
  }
  Excutor::Instance();
  // The answers can outlive this object, so each scheduled step checks the token before using
  // this: it reads false after OnDestroy and can no longer be locked once the object is freed.
  std::weak_ptr<bool> alive = alive_;
  sdk->RequestReviewFlow([this, alive, callback](const std::string& error) {
    Excutor::Schedule([this, alive, callback, error] {
      auto token = alive.lock();
      if (!token || !*token) return;
      if (!error.empty()) {
        Fail(error);
        return;
      }
      Logs::Log("[IAR] Start lauch in-app review..");
      platform::ReviewSdk* review = platform::ReviewSdk::Current();
      if (!review) {
        Fail("REVIEW_LIBRARY_MISSING");
        return;
      }
      review->LaunchReviewFlow([this, alive, callback](const std::string& launchError) {
        Excutor::Schedule([this, alive, callback, launchError] {
          auto t = alive.lock();
          if (!t || !*t) return;
          if (!launchError.empty()) {
            Fail(launchError);
            return;
          }
          Logs::Log("[IAR] Native review finished");
          // Cleared before the callback runs, so the callback may start a new request.
          isRequesting = false;
          if (callback) callback();
        });
      });
    });
  });
}

}  // namespace Zelk
