#!/usr/bin/env bash
# Design-access benchmark: compiles the generated design (bench/gen_design.py)
# and walks all of it through the design-access interface (every object,
# every property its object type has; bench/bench_access.cpp), printing the
# walk's objects per second, its time against the compile's and the memory
# it adds. --everything asks every object every property and relation the
# walk knows instead, and names any answer the walk by types would miss.
#
# Usage: bench/access_bench.sh [--lines N] [--seed N] [--work DIR] [--everything]
#   defaults: 1000000 lines, seed 1, build-bench/parse-bench (shared with the other benchmarks)
set -u
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)
lines=1000000
seed=1
everything=
work="$root/build-bench/parse-bench"
while [ $# -gt 0 ]; do
    case "$1" in
        --lines) lines=$2; shift ;;
        --seed) seed=$2; shift ;;
        --work) work=$2; shift ;;
        --everything) everything=--everything ;;
        -h|--help) sed -n '2,/^set -u/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        *) echo "access_bench: unknown option '$1' (see --help)" >&2; exit 2 ;;
    esac
    shift
done
mkdir -p "$work"
work=$(cd "$work" && pwd)
dir="$work/L$lines"
python3 bench/gen_design.py --reuse --lines "$lines" --seed "$seed" --out "$dir" >&2 || exit 1
[ -f build-bench/build.ninja ] || cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARN_BENCH=ON >/dev/null || exit 1
cmake -S . -B build-bench -DTARN_BENCH=ON >/dev/null || exit 1
cmake --build build-bench --target bench_access >/dev/null || exit 1
echo "== $lines lines: $dir (load $(cut -d' ' -f1 /proc/loadavg))"
cd "$dir" && "$root/build-bench/bench/bench_access" $everything -f design.f
