// ReviewSdk: the platform's in-app review library as the game calls it (our stand-in speaks the
// same calls). Answers arrive on the SDK thread with an error code name ("" when none); the game
// is never told whether the player actually wrote a review.
#pragma once

#include <functional>
#include <string>

namespace platform {

class ReviewSdk {
 public:
  using Done = std::function<void(const std::string& errorCode)>;
  virtual ~ReviewSdk() = default;
  static ReviewSdk* Current();

  // Asks for a review flow; on success the SDK holds the review information for Launch.
  virtual void RequestReviewFlow(Done done) = 0;
  // Shows the review dialog (main thread); answers when it is gone.
  virtual void LaunchReviewFlow(Done done) = 0;
};

}  // namespace platform
