#!/usr/bin/env bash
# The economy's balance report: plays RUNS career runs (default 100) from a fresh save with the first
# run seeded SEED (default 1) in one process (the save in memory, kept from run to run), as a careful
# player would (`--autoplay --career`: every affordable upgrade bought, rewarded offers taken when an
# ad fills), and writes beside each other
#   bench/balance.csv   one row per run
#   bench/balance.png   the same, drawn (gnuplot)
# Columns: run, level, year at the start, plane model at the start and at the end, cash when the home
# screen opened, cash after the home screen's purchases (what the run starts with), cash at the end
# of the visit (after the end-of-run offer's purchases), purchases made, the pillar row reached
# (empty when the run reached the end trigger), 1 when the end trigger was reached, and how the run
# ended as the line says ("pillar", "endTrigger", "timeout", "other": neither; with 0 game seconds
# the run never started), then the cash the run's pickups paid, what they were worth before the
# player's income, and the income factor at the end of the visit.
#
# It then prints the designers' targets (resources/GameData/README.md, "Balance"), each figure beside
# its target.
#
# BUILD_DIR picks the build (default build/release, built here); OUT_DIR where the files go (the
# command's own lines are kept there too, as balance.jsonl); FROM=FILE draws FILE's lines instead
# of playing.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-100}
SEED=${2:-1}
BUILD_DIR=${BUILD_DIR:-build/release}
OUT_DIR=${OUT_DIR:-bench}

if [ "$BUILD_DIR" = build/release ] && [ -z "${FROM:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target skyvolt >/dev/null
fi
command -v gnuplot >/dev/null || { echo "balance: gnuplot is missing (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${FROM:-}" ]; then
  cp "$FROM" "$work/lines.jsonl"  # draw the lines of an earlier career again
else
  "$BUILD_DIR/skyvolt" --headless --autoplay --career --runs "$RUNS" --seed "$SEED" \
    > "$work/lines.jsonl" || true  # a lost run is a row like any other
  cp "$work/lines.jsonl" "$OUT_DIR/balance.jsonl"
fi

python3 - "$work/lines.jsonl" "$OUT_DIR/balance.csv" <<'EOF'
import json, sys
src, dst = sys.argv[1], sys.argv[2]
rows = []
for text in open(src):
    text = text.strip()
    if not text.startswith("{"):
        continue
    r = json.loads(text)
    home = [p for p in r.get("purchases", []) if p["at"] == "home"]
    start = r.get("cashStart", 0)
    after_home = home[-1]["cashAfter"] if home else start
    row = r["row"] if r["row"] is not None else ""
    rows.append([r["run"], r["level"], r["yearStart"], r["modelStart"], r["modelEnd"], start, after_home,
                 r.get("cashEnd", 0), len(r.get("purchases", [])), row, 1 if r["end"] == "endTrigger" else 0, r["end"],
                 r.get("cash", 0), r.get("gameSeconds", 0), r.get("worth", r.get("cash", 0)), r.get("income", 1.0)])
with open(dst, "w") as f:
    f.write("run,level,year,model,modelEnd,cashBefore,cashAfterPurchases,cashEnd,purchases,row,endTrigger,end,"
            "cashPaid,cashWorth,incomeAfter\n")
    for r in rows:
        f.write(",".join(str(v) for v in r[:12] + [r[12], r[14], r[15]]) + "\n")
print(f"balance: {len(rows)} runs -> {dst}")

# The designers' targets, each figure beside its target (resources/GameData/README.md, "Balance").
# A run that reached the end trigger counts as row 10 (past every row).
def row_of(r):
    return 10 if r[10] else (r[9] if r[9] != "" else 0)
def first(pred):
    hits = [r[0] for r in rows if pred(r)]
    return hits[0] if hits else None
cash_runs = []
for text in open(src):
    if text.strip().startswith("{"):
        r = json.loads(text)
        if any(p["pay"] == "cash" for p in r.get("purchases", [])):
            cash_runs.append(r["run"])
gaps = [b - a for a, b in zip([0] + cash_runs, cash_runs)]
if cash_runs and rows:
    gaps.append(rows[-1][0] - cash_runs[-1])  # runs since the last purchase
early, late = rows[:10], rows[50:100]
mean = lambda rs: sum(row_of(r) for r in rs) / len(rs) if rs else 0.0
print(f"balance: cash purchases in {len(cash_runs)} of {len(rows)} runs, longest wait {max(gaps) if gaps else '-'} runs (target 1-3)")
print(f"balance: mean row runs 1-10 {mean(early):.1f}, runs 51-100 {mean(late):.1f} (target at least twice)")
print(f"balance: model 4 first reached in run {first(lambda r: r[4] >= 4)} (target by 30), model 8 in run {first(lambda r: r[4] >= 8)} (target by 80)")
print(f"balance: end trigger first reached in run {first(lambda r: r[10])} (target by 50), in {sum(r[10] for r in rows)} runs")
# The levels' own pay: what the pickups were worth before the player's income (which grows from run
# to run, so paid cash would compare careers, not levels).
def pay(rs):
    return (sum(r[14] for r in rs) / len(rs), sum(r[14] for r in rs) / max(1e-9, sum(r[13] for r in rs))) if rs else (0, 0)
hand = [r for r in rows if 18 <= r[1] <= 27 and r[13] > 0]
past = [r for r in rows if 28 <= r[1] <= 37 and r[13] > 0]
(hr, hs), (pr, ps) = pay(hand), pay(past)
print(f"balance: cash a run before income, levels 18-27 (hand-made) {hr:.0f} ({hs:.1f}/s), levels 28-37 (past them) {pr:.0f} ({ps:.1f}/s)")
at = {r[0]: r for r in rows}
marks = [n for n in (10, 50, 100) if n in at]
print("balance: income factor after run " + ", ".join(f"{n} {at[n][15]:.2f}" for n in marks) +
      "; cash paid a run " + ", ".join(f"{n} {at[n][12]}" for n in marks))
EOF

played=$(($(wc -l < "$OUT_DIR/balance.csv") - 1))
gnuplot <<EOF
set terminal pngcairo size 1400,1100 font "DejaVu Sans,11"
set output "$OUT_DIR/balance.png"
set datafile separator ","
set key autotitle columnhead
set multiplot layout 4,1 title "Career balance: $played runs, seed $SEED (balance.csv beside this picture)"
set grid
set xrange [0.5:$played+0.5]
set lmargin 12

set ylabel "cash"
plot "$OUT_DIR/balance.csv" using 1:6 with linespoints pt 7 ps 0.5 title "before purchases", \
     "" using 1:7 with linespoints pt 7 ps 0.5 title "after purchases", \
     "" using 1:8 with lines dt 2 title "end of visit"

set ylabel "pillar row"
set yrange [0:11.8]
set key top left
plot "$OUT_DIR/balance.csv" using 1:(strcol(10) eq "" ? 1/0 : column(10)) with impulses lw 3 title "row reached", \
     "" using 1:(\$11 > 0 ? 10 : 1/0) with points pt 9 ps 1.5 lc rgb "dark-green" title "end trigger reached (past every row)"
set autoscale y
set key top right

set ylabel "plane"
set y2label "year"
set ytics nomirror
set y2tics
plot "$OUT_DIR/balance.csv" using 1:4 with steps lw 2 title "model", \
     "" using 1:3 axes x1y2 with lines title "year"
unset y2label
unset y2tics
set ytics mirror

set ylabel "level"
set y2label "purchases"
set xlabel "run"
set ytics nomirror
set y2tics
set y2range [0:*]
plot "$OUT_DIR/balance.csv" using 1:2 with steps lw 2 title "level", \
     "" using 1:9 axes x1y2 with impulses lw 2 title "purchases (cash and video)"
unset multiplot
EOF
echo "balance: picture -> $OUT_DIR/balance.png"
