// ConsentSdk: what the first ad adapter asks of the consent SDK (our stand-in speaks the same calls).
// Answers arrive on the SDK thread. The SDK keeps its own decision between launches (in
// consent_state.json of the data folder; memory only without one); Reset forgets it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class ConsentSdk {
 public:
  using Done = std::function<void(const std::optional<std::string>& error)>;
  virtual ~ConsentSdk() = default;
  // The current engine's consent SDK; nullptr without an SDK host.
  static ConsentSdk* Current();

  virtual void Reset() = 0;
  // Refreshes what the SDK knows (region, whether a form is needed); error text on failure.
  virtual void RequestInfoUpdate(Done done) = 0;
  // Shows the consent form when the SDK judges it required (main thread); `dismissed` answers once.
  virtual void LoadAndShowFormIfRequired(Done dismissed) = 0;
  // Whether ads may be requested now.
  virtual bool CanRequestAds() const = 0;
};

}  // namespace platform
