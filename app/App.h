// The skyvolt program: reads the command line, picks the back-ends (window or headless) and runs
// the main loop, or one of the tools (save inspector, data validator, level dump).
#pragma once

namespace skyvolt_app {

struct AutoplayTimings;

// Returns the process exit status. `autoplayTimings`: filled with where an autoplay's time went
// (benchmarks).
int RunApp(int argc, char** argv, AutoplayTimings* autoplayTimings = nullptr);

}  // namespace skyvolt_app
