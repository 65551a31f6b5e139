// skyvolt --dump-level N [--seed S]: builds the game scene headless for level N and prints every
// object the level spawner placed, one JSON object per line, in the order it placed them:
//
//   {"kind":"DamageTable","position":[2,0,84.5],"value":5,"cash":0}
//   {"kind":"Guard","position":[0,0,90.25],"health":220,"cash":72}
//   {"kind":"GoalStage","position":[0,0,93.2]}
//
// "value" is a table's number, "health" a defender's; "cash" is what a defender drops. The same
// level and seed always print the same lines. The player's save is not touched: the dump runs on
// a store of its own, so call it before the save is opened (like --validate-data).
#pragma once

#include <cstdint>
#include <ostream>

namespace skyvolt_app {

// Returns 0 after printing the lines to `out`; 1 with one error line on `err` for a level below 1.
int RunDumpLevel(int level, uint64_t seed, std::ostream& out, std::ostream& err);

}  // namespace skyvolt_app
