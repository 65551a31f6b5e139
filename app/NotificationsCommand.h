// `skyvolt notifications`: prints the local notifications the device holds (notifications.json in
// the data folder, written by the local-notification library), one line each, soonest first:
//   2026-12-30T13:02:11+0100  Your plane is fuelled up! | The next level is waiting... (once)
#pragma once

#include <ostream>
#include <string>

namespace skyvolt_app {

// Returns the exit status: 0, or 1 when the file cannot be read (one line on `err`).
int RunNotificationsCommand(const std::string& dataDir, std::ostream& out, std::ostream& err);

}  // namespace skyvolt_app
