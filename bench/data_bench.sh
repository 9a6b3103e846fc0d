#!/usr/bin/env bash
# Data compiler benchmark: times `tarn data` beside the full parse
# (`tarn compile`, whose top is a two-line module so that elaboration costs
# nothing) on the generated design of bench/gen_design.py, and prints best
# wall and CPU time, peak memory and the data/compile ratios (targets: at
# least 2 times as fast, at most half the memory).
#
# Usage: bench/data_bench.sh [options]
#   --tarn PATH     tarn binary (default build/tarn)
#   --lines N       design size in lines (default 1000000)
#   --runs N        timed runs per command; the best is kept (default 3)
#   --work DIR      where the design is generated and kept (default build-bench/parse-bench)
set -u
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)
tarn="$root/build/tarn"
lines=1000000
runs=3
seed=1
work="$root/build-bench/parse-bench"
while [ $# -gt 0 ]; do
    case "$1" in
        --tarn) tarn=$2; shift ;;
        --lines) lines=$2; shift ;;
        --runs) runs=$2; shift ;;
        --work) work=$2; shift ;;
        -h|--help) sed -n '2,/^set -u/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        *) echo "data_bench: unknown option '$1' (see --help)" >&2; exit 2 ;;
    esac
    shift
done
case "$runs" in ''|*[!0-9]*|0) echo "data_bench: --runs needs a positive number" >&2; exit 2 ;; esac
[ -x "$tarn" ] || { echo "data_bench: no tarn binary at '$tarn'" >&2; exit 1; }
tarn=$(cd "$(dirname "$tarn")" && pwd)/$(basename "$tarn")
[ -x /usr/bin/time ] || TARN_BENCH_DEPS=1 scripts/install-deps || exit 1

# The same design (and stamp) as bench/parse_bench.sh, so either reuses it.
dir="$work/L$lines"
mkdir -p "$work"
python3 bench/gen_design.py --reuse --lines "$lines" --seed "$seed" --out "$dir" >&2 || exit 1

# measure NAME CMD...: best wall and CPU (user + system) seconds of $runs
# runs and the largest peak RSS, as one line of "name wall cpu kb".
measure() {
    local name=$1; shift
    local best="" cpu="" peak=0
    for _ in $(seq "$runs"); do
        (cd "$dir" && /usr/bin/time -f '%e %U %S %M' -o "$work/data-time.txt" "$@" > /dev/null 2>> "$work/data-bench.log") ||
            { echo "data_bench: '$*' failed; see $work/data-bench.log" >&2; exit 1; }
        read -r e u s kb < "$work/data-time.txt"
        local c
        c=$(awk -v u="$u" -v s="$s" 'BEGIN{printf "%.2f", u + s}')
        if [ -z "$best" ] || awk -v a="$e" -v b="$best" 'BEGIN{exit !(a < b)}'; then best=$e; fi
        if [ -z "$cpu" ] || awk -v a="$c" -v b="$cpu" 'BEGIN{exit !(a < b)}'; then cpu=$c; fi
        if [ "$kb" -gt "$peak" ]; then peak=$kb; fi
    done
    echo "$name $best $cpu $peak"
}

load=$(cut -d' ' -f1 /proc/loadavg)
: > "$work/data-bench.log"
{
    measure compile "$tarn" -q compile -f parse.f
    measure data "$tarn" -q data -deps -f parse.f
    measure data-json "$tarn" -q data -f parse.f
} > "$work/data-results.txt" || exit 1

echo "Data compiler benchmark: $lines lines ($(nproc) cores, load average at start $load; best of $runs runs)"
echo
awk '
{ name[NR] = $1; wall[$1] = $2; cpu[$1] = $3; kb[$1] = $4 }
END {
    printf "%-10s %-44s %8s %8s %9s\n", "run", "command", "wall s", "cpu s", "peak MB"
    what["compile"] = "tarn compile -f parse.f (parsing alone)"
    what["data"] = "tarn data -deps -f parse.f (the data parse)"
    what["data-json"] = "tarn data -f parse.f > /dev/null (with JSON)"
    for (i = 1; i <= NR; i++) { n = name[i]; printf "%-10s %-44s %8.2f %8.2f %9.1f\n", n, what[n], wall[n], cpu[n], kb[n] / 1024 }
    print ""
    printf "data vs compile: x%.2f as fast by wall time, x%.2f by CPU time (target >= 2); memory x%.2f (target <= 0.5)\n",
        wall["compile"] / wall["data"], cpu["compile"] / cpu["data"], kb["data"] / kb["compile"]
}' "$work/data-results.txt"
