// The skyvolt program: reads the command line, picks the back-ends (window or headless) and runs
// the main loop, or one of the tools (save inspector, data validator, level dump).
#pragma once

namespace skyvolt_app {

// Returns the process exit status.
int RunApp(int argc, char** argv);

}  // namespace skyvolt_app
