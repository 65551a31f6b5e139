// The save inspector: `skyvolt save list | get KEY | set KEY TYPE VALUE | delete KEY`.
// Works on <dataDir>/save.db through the same stores as the game (secure entries through
// SecureData, plain ones through the key-value store), so what it writes the game reads.
//
//   list              one line per entry, sorted: logical key, where it lives (secure or plain), type, value;
//                     secure entries deciphered, undecodable ones marked with the reason
//   get KEY           the line of that entry
//   set KEY TYPE VAL  TYPE is bool, int, uint, long, ulong, float, double or string. The game's own
//                     keys go where the game keeps them and must have its type; another key is secure
//                     unless it already exists as a plain entry (plain entries take int, float or string)
//   delete KEY        the secure entry of KEY, else the plain entry or stored name KEY
//
// Errors give one line and a non-zero status (1 for a failed operation, 2 for a usage error); the
// store's own errors (a damaged file) are that line. A missing save file is only created by `set`.
// `list` and `get` only read the file, so they also work where it cannot be written.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace skyvolt_app {

// `args` are the words after "save"; a "--data-dir DIR" among them overrides `dataDir`. Meant to run
// as its own command: it installs the save file as the process's store while it runs and leaves an
// empty memory store behind.
int RunSaveInspector(const std::vector<std::string>& args, const std::string& dataDir);
int RunSaveInspector(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                     std::ostream& err);

}  // namespace skyvolt_app
