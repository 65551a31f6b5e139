#include "scenes/templates/ContentTemplates.h"

namespace Brinehold::Skyvolt {

void RegisterContentTemplates() {
  // Registering replaces a builder with the same one, so a second call changes nothing.
  RegisterPillarTemplates();
  RegisterGuardTemplates();
  RegisterObstacleTemplates();
  RegisterBatteryTemplates();
  RegisterDroneTemplates();
}

}  // namespace Brinehold::Skyvolt
