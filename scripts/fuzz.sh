#!/usr/bin/env bash
# Runs every fuzz target (tests/fuzz/) for SECONDS each (default 600) on its corpus, after building
# the fuzz preset (clang, libFuzzer, ASan + UBSan; build/fuzz). New inputs the fuzzer finds go to
# build/fuzz/corpus/<target>, not into the repository; a crash or a broken rule stops that target
# and leaves the input in build/fuzz/findings/<target>/.
#
#   scripts/fuzz.sh [SECONDS]                       every target, then a table of executions
#   scripts/fuzz.sh --one EXE CORPUS SECONDS        one target (what `ctest --preset fuzz` runs)
#   JOBS=N   parallel build jobs (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."

# One target: a scratch copy of the seed corpus as the working corpus, the seeds read as they are.
run_one() {
  local exe="$1" seeds="$2" seconds="$3" work="${4:-}" findings="${5:-}"
  local name
  name="$(basename "$exe")"
  local scratch=""
  if [[ -z "$work" ]]; then
    scratch="$(mktemp -d)"
    work="$scratch/corpus"
    findings="$scratch/findings"
  fi
  mkdir -p "$work" "$findings"
  local log="${findings}/${name}.log"
  local status=0
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1 || status=$?
  local execs
  execs="$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -1)"
  if (( status != 0 )); then
    grep -E -A25 'ERROR: |rule broken|runtime error|deadly signal' "$log" | head -60 >&2 || tail -40 "$log" >&2
    echo "fuzz: $name FAILED after ${execs:-?} executions; input kept in $findings" >&2
    [[ -n "$scratch" ]] && echo "fuzz: (scratch folder $scratch is kept)" >&2
    return 1
  fi
  echo "$name: ${execs:-?} executions in ${seconds} s, no crash, no broken rule"
  [[ -n "$scratch" ]] && rm -rf "$scratch"
  return 0
}

if [[ "${1:-}" == "--one" ]]; then
  [[ $# -eq 4 ]] || { echo "usage: scripts/fuzz.sh --one EXE CORPUS SECONDS" >&2; exit 2; }
  run_one "$2" "$3" "$4"
  exit $?
fi

SECONDS_EACH="${1:-600}"
if [[ ! "$SECONDS_EACH" =~ ^[0-9]+$ ]] || (( SECONDS_EACH < 1 )); then
  echo "fuzz: SECONDS must be a whole number of 1 or more, not '$SECONDS_EACH'" >&2
  exit 2
fi
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${JOBS:-4}"
failed=0
for seeds in tests/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  run_one "build/fuzz/tests/fuzz/$name" "$seeds" "$SECONDS_EACH" "build/fuzz/corpus/$name" \
    "build/fuzz/findings/$name" || failed=1
done
exit $failed
