#!/usr/bin/env bash
# Crash test: starts the game headless on a real data folder (--data-dir, the SQLite save), lets it
# play and write (a career of runs one after another, --autoplay --career: cash, levels, play counts,
# upgrades bought on the home screen and the end-of-run offer, ...), kills it with SIGKILL at a
# random moment, and checks after every kill that
#   - the save opens through the game's own code (`skyvolt save list`),
#   - SQLite's integrity check passes,
#   - it holds every value committed before the kill: the store journals each write before and after
#     its commit (SKYVOLT_SAVE_JOURNAL, see platform/storage/SqliteStore.h), so for every key the save
#     must hold the last committed value, or the value of the one write the kill cut short.
# The same data folder goes on from kill to kill, as a player's would.
#
# Usage: scripts/crash-test.sh [KILLS]   (default 1000; CI runs a short form)
#   BUILD_DIR   build folder of the game (default build/release, configured and built with the
#               release preset; any other folder is used as it is)
#   KILL_MIN, KILL_MAX   seconds after the start between which the kill falls (default 0.3 and 4)
#   SEED        seed of the kill moments (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
KILLS="${1:-1000}"
BUILD_DIR="${BUILD_DIR:-build/release}"
if [[ ! "$KILLS" =~ ^[0-9]+$ ]] || (( KILLS < 1 )); then
  echo "crash-test: KILLS must be a whole number of 1 or more, not '$KILLS'" >&2
  exit 2
fi
if [[ "$BUILD_DIR" == "build/release" ]]; then
  cmake --preset release >/dev/null
  cmake --build "$BUILD_DIR" --target skyvolt -j "${JOBS:-4}" >/dev/null
fi
EXE="$BUILD_DIR/skyvolt"
[[ -x "$EXE" ]] || { echo "crash-test: no game at $EXE" >&2; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

python3 - "$EXE" "$WORK" "$KILLS" "${KILL_MIN:-0.3}" "${KILL_MAX:-4}" "${SEED:-1}" <<'PY'
import os, random, signal, sqlite3, subprocess, sys, time

exe, work, kills, kill_min, kill_max, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5]), int(sys.argv[6])
data = os.path.join(work, "data")
journal = os.path.join(work, "journal.txt")
os.makedirs(data)
rng = random.Random(seed)
env = dict(os.environ, SKYVOLT_SAVE_JOURNAL=journal)

# key -> the values the save may hold for it (None: no entry). One value once settled; two while the
# write a kill cut short may or may not have landed.
allowed = {}
offset = 0
pending = None  # the journal's last "B" record not yet followed by its outcome

def parse_value(kind, rest):
    if kind == "I": return (1, int(rest[0]))
    if kind == "F": return (2, float(rest[0]))
    if kind == "S": return (3, bytes.fromhex(rest[0][1:]))
    raise ValueError(kind)

def apply(record, committed_for_sure):
    """Applies one write: certain when its commit returned, else one of two outcomes."""
    kind = record[1]
    if kind == "X":
        keys = list(allowed)
        for k in keys:
            allowed[k] = {None} if committed_for_sure else allowed[k] | {None}
        return
    key = bytes.fromhex(record[2])
    new = None if kind == "D" else parse_value(kind, record[3:])
    old = allowed.get(key, {None})
    allowed[key] = {new} if committed_for_sure else old | {new}

def read_journal():
    """Takes the journal's new lines; returns whether a write was in flight at the kill."""
    global offset, pending
    with open(journal, "rb") as f:
        f.seek(offset)
        chunk = f.read()
    # Only whole lines: a kill may cut a line short (it then never reached its commit).
    end = chunk.rfind(b"\n") + 1
    offset += end
    for line in chunk[:end].decode().splitlines():
        parts = line.split(" ")
        if parts[0] == "B":
            if pending is not None:  # a "B" with no outcome: the previous process died in that write
                apply(pending, False)
            pending = parts
        elif parts[0] == "C":
            apply(pending, True)
            pending = None
        elif parts[0] == "R":
            pending = None
    in_flight = pending is not None
    if pending is not None:
        apply(pending, False)
        pending = None
    return in_flight

def save_rows():
    db = sqlite3.connect(os.path.join(data, "save.db"))
    db.text_factory = bytes  # keys and texts are any bytes
    try:
        check = db.execute("PRAGMA integrity_check").fetchone()[0].decode()
        rows = {}
        for key, typ, value in db.execute("SELECT key, type, value FROM entries"):
            k = key
            if typ == 3:
                v = value
            elif typ == 2:
                v = float(value) if value is not None else float("nan")
            else:
                v = value
            rows[k] = (typ, v)
        return check, rows
    finally:
        db.close()

def same(a, b):
    if a is None or b is None: return a == b
    if a[0] != b[0]: return False
    if a[0] == 2: return a[1] == b[1] or (a[1] != a[1] and b[1] != b[1]) or abs(a[1] - b[1]) <= 1e-6 * max(1.0, abs(b[1]))
    return a[1] == b[1]

lost = unreadable = in_flight_kills = 0
start = time.time()
commits_before = 0
for n in range(1, kills + 1):
    delay = rng.uniform(kill_min, kill_max)
    game = subprocess.Popen([exe, "--headless", "--autoplay", "--career", "--runs", "100000", "--seed", str(n), "--data-dir", data],
                            env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "game.err"), "wb"))
    time.sleep(delay)
    if game.poll() is not None:
        sys.stderr.write(open(os.path.join(work, "game.err"), errors="replace").read()[-3000:])
        sys.exit(f"crash-test: kill {n}: the game ended by itself (status {game.returncode}) before the kill")
    game.send_signal(signal.SIGKILL)
    game.wait()
    if not os.path.exists(journal):
        open(journal, "a").close()
    if read_journal(): in_flight_kills += 1

    # The game's own code opens it, then SQLite checks every page.
    listed = subprocess.run([exe, "save", "list", "--data-dir", data], env=env, capture_output=True)
    try:
        check, rows = save_rows()
    except sqlite3.DatabaseError as e:
        check, rows = str(e), {}
    if listed.returncode != 0 or check != "ok":
        unreadable += 1
        print(f"kill {n} after {delay:.2f} s: the save is unreadable ({check}; save list: {listed.stderr.decode().strip()})")
        continue
    for key, values in allowed.items():
        actual = rows.get(key)
        if not any(same(actual, v) for v in values):
            lost += 1
            print(f"kill {n} after {delay:.2f} s: {key!r} holds {actual}, expected one of {sorted(map(str, values))}")
    # Whatever was uncertain is settled now: the save says which way the cut-short write went.
    for key in list(allowed):
        allowed[key] = {rows.get(key)}
    if n % 100 == 0 or n == kills:
        print(f"{n} kills: {lost} values lost, {unreadable} unreadable saves, {in_flight_kills} kills during a write, "
              f"{len(allowed)} keys checked, {time.time() - start:.0f} s")
        sys.stdout.flush()

commits = sum(1 for line in open(journal) if line.startswith("C"))
print(f"crash test: {kills} kills, {commits} committed writes, {in_flight_kills} kills in the middle of a write, "
      f"{lost} values lost, {unreadable} unreadable saves")
sys.exit(1 if lost or unreadable else 0)
PY
