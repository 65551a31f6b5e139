#include "services/ZelkFirebaseCore.h"

#include <exception>
#include <string>

#include "core/Excutor.h"
#include "core/Logs.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/ServiceSdks.h"

namespace Zelk {

void ZelkFirebaseCore::OnCreate() {
  // The answer comes on the library's thread, which may only hand work to the scheduler: make sure
  // the scheduler exists before anything can answer.
  Excutor::Instance();
  platform::AnalyticsSdk* sdk = platform::ServiceSdks::Analytics();
  if (!sdk) {
    Logs::Log("[Firebase] No analytics library in this build; analytics, remote values and push messages stay off");
    return;
  }
  platform::Handle<ZelkFirebaseCore> self(this);
  sdk->CheckAndFixDependenciesAsync([self](int status) {
    if (status == platform::AnalyticsSdk::kDependencyAvailable) {
      Excutor::Schedule([self] {
        if (ZelkFirebaseCore* core = self.get()) core->OnDependenciesAvailable();
      });
    } else {
      Logs::LogError("[Firebase] Could not resolve all Firebase dependencies: " +
                     platform::AnalyticsSdk::DependencyStatusName(status));
    }
  });
}

void ZelkFirebaseCore::OnDependenciesAvailable() {
  if (available) return;
  available = true;
  if (platform::AnalyticsSdk* sdk = platform::ServiceSdks::Analytics()) sdk->SetAnalyticsCollectionEnabled(true);
  Logs::Log("[Firebase] Firebase is ready");
  // A task may add more tasks; those are scheduled because Available is already set.
  std::vector<Task> waiting;
  waiting.swap(initOnAvailable);
  // One failing module must not keep the others from starting.
  for (Task& task : waiting) {
    try {
      task();
    } catch (const std::exception& e) {
      Logs::LogError(std::string("[Firebase] A module failed to start: ") + e.what());
    }
  }
}

void ZelkFirebaseCore::InitModule(Task task) {
  if (!task) return;
  if (available) Excutor::Schedule(std::move(task));
  else initOnAvailable.push_back(std::move(task));
}

}  // namespace Zelk
