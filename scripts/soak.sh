#!/usr/bin/env bash
# Soak: long autoplay sessions in one process under AddressSanitizer and LeakSanitizer (the dev
# build, or BUILD_DIR), to catch what only shows after many scene loads.
#
# Every session is a career (--autoplay --career: upgrades bought between runs, one save for the
# session, each session on its own fresh data folder).
#   1. the first 30 levels twice with --seed 1: every run a win, the same lines both times (wallMs
#      aside, the real time each run took, which cannot repeat);
#   2. RUNS autoplay runs (default 200) in one process: no sanitizer report, every run a win, and the
#      resident memory of the process read after each run's line, printed for run 20 up to the last;
#      from run 50 to the last it must stay within 5 % (flat: no growth run by run).
#
# Usage: scripts/soak.sh [RUNS]      (BUILD_DIR=build/dev by default; it is configured and built
#                                     with JOBS parallel jobs, default 4; BUILD=0 skips the build)
# The long form of the hardening issue: scripts/soak.sh 1000 (about 15 minutes; bench/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-200}"
BUILD_DIR="${BUILD_DIR:-build/dev}"
if [[ ! "$RUNS" =~ ^[0-9]+$ ]] || (( RUNS < 60 )); then
  echo "soak: RUNS must be a whole number of 60 or more, not '$RUNS'" >&2
  exit 2
fi

if [[ "${BUILD:-1}" == 1 ]]; then  # BUILD=0: use the game already built in BUILD_DIR as it is
  if [[ "$BUILD_DIR" == "build/dev" ]]; then
    cmake --preset dev >/dev/null
  else
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKYVOLT_SANITIZE=ON >/dev/null
  fi
  cmake --build "$BUILD_DIR" --target skyvolt -j "${JOBS:-4}" >/dev/null
fi
EXE="$BUILD_DIR/skyvolt"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# A small quarantine: with ASan's default (256 MB of freed blocks held back) the resident memory
# climbs for the first ~150 runs until the quarantine is full, which hides any real growth.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}"

fail() { echo "soak: $*" >&2; exit 1; }

# --- 1. the same lines twice
for pass in 1 2; do
  mkdir -p "$WORK/pass$pass"
  start=$(date +%s)
  "$EXE" --headless --autoplay --career --runs 30 --seed 1 --data-dir "$WORK/pass$pass" >"$WORK/pass$pass.txt" 2>"$WORK/pass$pass.err" ||
    { cat "$WORK/pass$pass.err" >&2; fail "30 runs, pass $pass: the program failed"; }
  echo "30 runs, pass $pass: $(( $(date +%s) - start )) s"
done
for pass in 1 2; do
  [[ $(grep -c '"win":true' "$WORK/pass$pass.txt") == 30 ]] || fail "30 runs, pass $pass: not every run was a win"
  sed -E 's/,"wallMs":[0-9]+//' "$WORK/pass$pass.txt" >"$WORK/pass$pass.cmp"
done
cmp -s "$WORK/pass1.cmp" "$WORK/pass2.cmp" || { diff "$WORK/pass1.cmp" "$WORK/pass2.cmp" >&2; fail "the same seed gave other lines"; }
echo "30 runs: every run a win, the same lines twice"

# --- 2. one long session, memory read after each run
mkdir -p "$WORK/long"
mkfifo "$WORK/lines"
start=$(date +%s)
"$EXE" --headless --autoplay --career --runs "$RUNS" --seed 1 --data-dir "$WORK/long" >"$WORK/lines" 2>"$WORK/soak.err" &
pid=$!
: >"$WORK/rss.txt"
n=0
wins=0
while IFS= read -r line; do
  n=$((n + 1))
  [[ "$line" == *'"win":true'* ]] && wins=$((wins + 1))
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  echo "$n $rss" >>"$WORK/rss.txt"
done <"$WORK/lines"
status=0
wait "$pid" || status=$?
seconds=$(( $(date +%s) - start ))
if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$WORK/soak.err"; then
  grep -E -A30 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$WORK/soak.err" | head -60 >&2
  fail "$RUNS runs: a sanitizer report (above)"
fi
(( status == 0 )) || { tail -20 "$WORK/soak.err" >&2; fail "$RUNS runs: the program ended with status $status"; }
(( n == RUNS )) || fail "$RUNS runs: only $n lines"
(( wins == RUNS )) || fail "$RUNS runs: $((RUNS - wins)) runs were not wins"

echo "$RUNS runs in one process: $seconds s, every run a win, no sanitizer report"
echo "resident memory (KiB) after run:"
step=$(( RUNS > 400 ? 50 : 20 ))
awk -v last="$RUNS" -v step="$step" '$1 == 20 || $1 == 50 || $1 % step == 0 || $1 == last { if ($1 >= 20) printf "  run %4d  %8d\n", $1, $2 }' "$WORK/rss.txt" | uniq
awk '$1 == 20 { a = $2 } END { b = $2; printf "growth from run 20 to run %d: %d KiB (%.1f KiB a run)\n", $1, b - a, (b - a) / ($1 - 20 > 0 ? $1 - 20 : 1) }' "$WORK/rss.txt"
# Flat: from run 50 on, no reading more than 5 % over run 50's (a fall is no growth: the last
# reading can come while the process is already letting go of its memory).
awk '$1 == 50 { base = $2 } $1 >= 50 { if ($2 > max) max = $2; if (min == 0 || $2 < min) min = $2 }
     END { printf "from run 50 to run %d: %d to %d KiB, %+.1f %% at most over run 50\n", $1, min, max, (max - base) * 100.0 / base;
           exit (max > base * 1.05) ? 1 : 0 }' "$WORK/rss.txt" ||
  fail "resident memory is not flat within 5 % from run 50 on"
