// RectMask: widgets below this object are drawn only inside its rectangle, and touches outside it
// do not reach them. (A ScrollRect clips its viewport the same way.)
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class RectMask : public Component {};

}  // namespace platform
