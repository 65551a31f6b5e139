// InAppReview: drives the platform's in-app review dialog. Lives with its scene.
//
// What callers may rely on: RequestNativeReview runs `callback` (main thread) only after a review
// flow was requested and launched without error; an error is logged as "[IAR] <code name>" and the
// callback never runs. A request while one is running is ignored.
#pragma once

#include <functional>

#include "core/SingletonBehaviour.h"

namespace Zelk {

class InAppReview : public SingletonBehaviour<InAppReview> {
 public:
  bool isRequesting = false;

  void RequestNativeReview(std::function<void()> callback);
  void OnDestroy() override;

 private:
  void Fail(const std::string& code);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zelk
