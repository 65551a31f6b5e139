/*
 * Stands in for a download service that is switched off: each Download overload ends in TurnedOff,
 * and tasks given to CallOnAvailable are queued on the instance.
 */
#include "services/CloudStorage.h"

#include "core/Excutor.h"
#include "core/Logs.h"

namespace Zelk {

void CloudStorage::OnCreate() {
  available = false;
  Logs::Log("[CloudStorage] Cloud storage is not part of this build (Use Cloud Storage is off in ApiSettings)");
}

void CloudStorage::TurnedOff() { Logs::Log("[CloudStorage] Turn on `Use Cloud Storage` in `ApiSettings` first"); }

void CloudStorage::Download(const std::string&, std::function<void(const std::string&)>) { TurnedOff(); }

void CloudStorage::Download(const std::string&, int64_t, std::function<void(const std::vector<uint8_t>&)>) {
  TurnedOff();
}

void CloudStorage::Download(const std::string&, const std::string&) { TurnedOff(); }

void CloudStorage::CallOnAvailable(Task task) {
  // An empty task is dropped here, so the queue holds only callable ones. Without an instance the
  // task is dropped as well.
  if (!task) return;
  CloudStorage* self = Instance();
  if (!self) return;
  if (self->available) Excutor::Schedule(std::move(task));
  else self->callOnAvailable.push_back(std::move(task));
}

}  // namespace Zelk
