#include "app/App.h"

namespace skyvolt_app {

int RunApp(int, char**) { return 0; }

}  // namespace skyvolt_app
