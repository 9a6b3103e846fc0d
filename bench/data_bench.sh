#!/usr/bin/env bash
# Data compiler benchmark: times `tarn data` beside the full parse
# (`tarn compile`, whose top is a two-line module so that elaboration costs
# nothing) on the generated design of bench/gen_design.py, and prints best
# and median wall time, CPU time, peak memory and the data/compile ratios
# (targets: at least 2 times as fast, at most half the memory).
#
# Usage: bench/data_bench.sh [options]
#   --tarn PATH     tarn binary (default build/tarn)
#   --lines N       design size in lines (default 1000000)
#   --runs N        timed runs per command, after one untimed (default 5)
#   --work DIR      where the design is generated and kept (default build-bench/parse-bench)
set -u
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)
tarn="$root/build/tarn"
lines=1000000
runs=5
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

# once NAME CMD...: one timed run, appended to the results as
# "name wall cpu kb" (wall and CPU seconds, peak RSS).
once() {
    local name=$1; shift
    (cd "$dir" && /usr/bin/time -f '%e %U %S %M' -o "$work/data-time.txt" "$@" > /dev/null 2>> "$work/data-bench.log") ||
        { echo "data_bench: '$*' failed; see $work/data-bench.log" >&2; exit 1; }
    read -r e u s kb < "$work/data-time.txt"
    awk -v n="$name" -v e="$e" -v u="$u" -v s="$s" -v kb="$kb" 'BEGIN{printf "%s %s %.2f %s\n", n, e, u + s, kb}'
}

# Each command runs once untimed and then its timed runs in a row, so that
# every timed run finds the memory the run before it left: on a virtual
# machine the first touch of memory the host has taken back costs up to
# ten times the kernel's zeroing, and which runs meet it changes from
# minute to minute. This is the steady state, where the times are CPU time.
load=$(cut -d' ' -f1 /proc/loadavg)
: > "$work/data-bench.log"
{
    for what in compile data data-json; do
        case $what in
            compile) set -- "$tarn" -q compile -f parse.f ;;
            data) set -- "$tarn" -q data -deps -f parse.f ;;
            data-json) set -- "$tarn" -q data -f parse.f ;;
        esac
        once "$what" "$@" > /dev/null
        for _ in $(seq "$runs"); do once "$what" "$@"; done
    done
} > "$work/data-results.txt" || exit 1

echo "Data compiler benchmark: $lines lines ($(nproc) cores, load average at start $load; after a warm-up run, $runs runs each)"
echo
awk '
function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{
    if (!($1 in wall)) order[++names] = $1
    wall[$1] = wall[$1] " " $2; cpu[$1] = cpu[$1] " " $3
    if (!($1 in minWall) || $2 + 0 < minWall[$1] + 0) minWall[$1] = $2
    if ($4 > kb[$1]) kb[$1] = $4
}
END {
    what["compile"] = "tarn compile -f parse.f (parsing alone)"
    what["data"] = "tarn data -deps -f parse.f (the data parse)"
    what["data-json"] = "tarn data -f parse.f > /dev/null (with JSON)"
    printf "%-10s %-44s %8s %8s %8s %9s\n", "run", "command", "min s", "median s", "cpu s", "peak MB"
    for (i = 1; i <= names; i++) {
        n = order[i]; mw[n] = median(wall[n]); mc[n] = median(cpu[n])
        printf "%-10s %-44s %8.2f %8.2f %8.2f %9.1f\n", n, what[n], minWall[n], mw[n], mc[n], kb[n] / 1024
    }
    print ""
    printf "data vs compile: x%.2f as fast by median wall time, x%.2f by best wall time, x%.2f by median CPU time (target >= 2); memory x%.2f (target <= 0.5)\n",
        mw["compile"] / mw["data"], minWall["compile"] / minWall["data"], mc["compile"] / mc["data"], kb["data"] / kb["compile"]
}' "$work/data-results.txt"
