#!/usr/bin/env bash
# Elaboration benchmark: times `tarn compile` (parse and elaborate) beside
# `iverilog -g2001 -t null` and `yosys -p 'read_verilog ...; hierarchy -top'`
# on the same generated design (bench/gen_design.py: RTL hierarchies with
# parameters and generate loops, wide-expression modules, a flat gate-level
# netlist over a cell library) at several sizes, and prints lines per second,
# peak memory and the ratios to the peers.
#
# Usage: bench/elab_bench.sh [options]
#   --tarn PATH        tarn binary (default build-bench/tarn, built or brought up to date)
#   --sizes "N ..."    design sizes in lines (default "250000 1000000")
#   --runs N           timed runs per tool and size; the best is kept (default 1)
#   --seed N           generator seed (default 1)
#   --work DIR         where designs are generated and kept (default build-bench/parse-bench)
#   --no-yosys         skip yosys (it needs several GB per 250,000 lines)
#   --yosys-max N      time yosys only up to N lines (default 250000)
set -u
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)

tarn=""
sizes="250000 1000000"
runs=1
seed=1
work="$root/build-bench/parse-bench"
use_yosys=1
yosys_max=250000
while [ $# -gt 0 ]; do
    case "$1" in
        --tarn) tarn=$2; shift ;;
        --sizes) sizes=$2; shift ;;
        --runs) runs=$2; shift ;;
        --seed) seed=$2; shift ;;
        --work) work=$2; shift ;;
        --no-yosys) use_yosys=0 ;;
        --yosys-max) yosys_max=$2; shift ;;
        -h|--help) sed -n '2,/^set -u/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        *) echo "elab_bench: unknown option '$1' (see --help)" >&2; exit 2 ;;
    esac
    shift
done
case "$runs" in ''|*[!0-9]*|0) echo "elab_bench: --runs needs a positive number" >&2; exit 2 ;; esac

TARN_BENCH_DEPS=1 scripts/install-deps || exit 1
mkdir -p "$work"
work=$(cd "$work" && pwd)

# The design of $1 lines in $work/L$1, generated unless an identical one is there
# (the directory is shared with parse_bench.sh).
design_dir() {
    local dir="$work/L$1"
    python3 bench/gen_design.py --reuse --lines "$1" --seed "$seed" --out "$dir" >&2 || exit 1
    echo "$dir"
}

count_lines() {
    (cd "$1" && xargs cat bench_defs.vh < "$2" | wc -l)
}

if [ -z "$tarn" ]; then
    tarn="$root/build-bench/tarn"
    if [ ! -f build-bench/build.ninja ]; then
        cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARN_BENCH=ON >/dev/null || exit 1
    fi
    echo "elab_bench: building $tarn" >&2
    cmake --build build-bench --target tarn-cli >/dev/null || exit 1
fi
[ -x "$tarn" ] || { echo "elab_bench: no tarn binary at '$tarn'" >&2; exit 1; }
tarn=$(cd "$(dirname "$tarn")" && pwd)/$(basename "$tarn")

load=$(cut -d' ' -f1 /proc/loadavg)
results="$work/elab-results.tsv"
printf 'size\ttool\tlines\tseconds\tcpu_seconds\tpeak_kb\tstatus\n' > "$results"
log="$work/elab-last-run.log"
: > "$log"

# measure SIZE TOOL LINES DIR CMD...: best wall and CPU (user + system) time
# of $runs runs and the largest peak RSS, appended to the results.
measure() {
    local size=$1 tool=$2 lines=$3 dir=$4; shift 4
    local best="" cpu="" peak=0 status=ok t0 t1 ms kb c
    for _ in $(seq "$runs"); do
        t0=$(date +%s%N)
        (cd "$dir" && /usr/bin/time -v -o "$work/time.txt" "$@") >> "$log" 2>&1
        local rc=$?
        t1=$(date +%s%N)
        if [ $rc -ne 0 ]; then
            status="exit$rc"
            echo "elab_bench: $tool failed on $size lines (exit $rc); see $log" >&2
            break
        fi
        ms=$(( (t1 - t0) / 1000000 ))
        kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
        c=$(awk -F': ' '/(User|System) time \(seconds\)/ {s += $2} END {printf "%d", s * 1000}' "$work/time.txt")
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
        if [ -z "$cpu" ] || [ "$c" -lt "$cpu" ]; then cpu=$c; fi
        if [ "$kb" -gt "$peak" ]; then peak=$kb; fi
    done
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$size" "$tool" "$lines" \
        "$(awk -v m="${best:-0}" 'BEGIN{printf "%.3f", m/1000}')" \
        "$(awk -v m="${cpu:-0}" 'BEGIN{printf "%.3f", m/1000}')" "$peak" "$status" >> "$results"
}

for size in $sizes; do
    dir=$(design_dir "$size") || exit 1
    udp_lines=$(count_lines "$dir" files_udp.txt)
    noudp_lines=$(count_lines "$dir" files_noudp.txt)
    read -r -a udp < <(tr '\n' ' ' < "$dir/files_udp.txt")
    read -r -a noudp < <(tr '\n' ' ' < "$dir/files_noudp.txt")
    echo "== $size lines: $dir" >&2
    measure "$size" tarn "$udp_lines" "$dir" "$tarn" compile -f design.f
    measure "$size" iverilog "$udp_lines" "$dir" iverilog -g2001 -t null -s bench_top "${udp[@]}"
    if [ "$use_yosys" = 1 ] && [ "$size" -le "$yosys_max" ]; then
        measure "$size" yosys "$noudp_lines" "$dir" yosys -q -p "read_verilog ${noudp[*]}; hierarchy -top bench_top"
    fi
done

echo
echo "Elaboration benchmark ($(nproc) cores, load average at start $load; best of $runs run(s); memory is peak RSS)"
echo
awk -F'\t' '
NR == 1 { next }
{
    key = $1 SUBSEP $2
    lines[key] = $3; secs[key] = $4; cpu[key] = $5; kb[key] = $6; st[key] = $7
    if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 }
    if (!($2 in tseen)) { tseen[$2] = 1; tools[++m] = $2 }
}
# Lines per CPU second: steadier than wall time on a shared machine.
function lps(k) { return cpu[k] > 0 ? lines[k] / cpu[k] : 0 }
function per100k(k) { return kb[k] / 1024 / (lines[k] / 100000) }
function ok(k) { return (k in st) && st[k] == "ok" }
END {
    printf "%-9s %-10s %9s %9s %8s %14s %10s %12s\n", "size", "tool", "lines", "wall s", "cpu s", "lines/cpu s", "peak MB", "MB/100k ln"
    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) {
        k = order[i] SUBSEP tools[j]
        if (!(k in st)) continue
        if (!ok(k)) { printf "%-9s %-10s %9d %9s\n", order[i], tools[j], lines[k], "FAILED (" st[k] ")"; continue }
        printf "%-9s %-10s %9d %9.3f %8.3f %14.0f %10.1f %12.1f\n", order[i], tools[j], lines[k], secs[k], cpu[k], lps(k), kb[k] / 1024, per100k(k)
    }
    for (p = 1; p <= 2; p++) {
        peer = p == 1 ? "iverilog" : "yosys"
        printed = 0
        for (i = 1; i <= n; i++) {
            t = order[i] SUBSEP "tarn"; y = order[i] SUBSEP peer
            if (!ok(t) || !ok(y) || lps(y) == 0 || per100k(y) == 0) continue
            if (!printed++) printf "\nTarn / %s%s\n", peer, peer == "iverilog" ? " (targets: lines/s >= 3.0, peak memory <= 0.5)" : ""
            printf "  %-9s lines/s x%.2f   peak memory x%.2f\n", order[i], lps(t) / lps(y), kb[t] / kb[y]
        }
    }
    if (n >= 2) {
        lo = order[1]; hi = order[n]
        printf "\nGrowth from %s to %s lines (x1.00 per line is linear)\n", lo, hi
        for (j = 1; j <= m; j++) {
            a = lo SUBSEP tools[j]; b = hi SUBSEP tools[j]
            if (!ok(a) || !ok(b) || cpu[a] == 0 || kb[a] == 0) continue
            g = lines[b] / lines[a]
            printf "  %-10s CPU time x%.2f (x%.2f per line)   memory x%.2f (x%.2f per line)\n", tools[j],
                   cpu[b] / cpu[a], cpu[b] / cpu[a] / g, kb[b] / kb[a], kb[b] / kb[a] / g
        }
    }
}' "$results"
echo
echo "raw figures: $results; tool output: $log"
! cut -f7 "$results" | grep -q '^exit'
