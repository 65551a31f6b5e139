#include "core/Networker.h"

namespace Zelk {

bool Networker::IsInternetAvaiable() { return true; }

}  // namespace Zelk
