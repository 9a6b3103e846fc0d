#!/usr/bin/env bash
# Front-end speed benchmark: on generated designs of four families
# (bench/gen_design.py --family: netlist, rtl, mixed, macro) at two sizes,
# times in one run, each --runs times:
#   scan    tarn tokens -count -f files.f        beside  iverilog -E (its output to /dev/null)
#   parse   tarn compile -f parse.f              beside  yosys read_verilog -defer
#           (a two-line top, so elaboration costs nothing next to parsing)
# and prints min/median/max wall time (to the millisecond), peak memory, and
# the ratios against the targets: scanning at least 2 times iverilog -E
# (median) and 60 MB/s on the netlist; parsing at least 10 times yosys
# (median) and 8 times in every run (the slowest Tarn run against the
# fastest yosys run); memory per line at most 1/8 of yosys's; time per line
# from the small size to the large within 10% (linear). Beside wall time it prints the median user time and
# the range of system time: on our virtual machines the spread between runs
# of one input is system time (the host backing fresh memory; the same
# number of page faults each run), while user time stays within a few %.
# The guest hands memory freed for a few seconds back to the host (free page
# reporting), so the first run after another tool or a pause pays the host's
# faults on all of its memory. Each tool therefore runs --warmup times on each
# input, untimed, before its timed runs.
#
# Usage: bench/frontend_bench.sh [options]
#   --tarn PATH        tarn binary (default build-bench/tarn, built or brought up to date)
#   --families "F ..." (default "netlist rtl mixed macro")
#   --sizes "N ..."    design sizes in lines (default "250000 1000000")
#   --runs N           timed runs per tool, family and size (default 5)
#   --warmup N         untimed runs before them (default 1; 0 for none)
#   --seed N           generator seed (default 1)
#   --work DIR         where designs are generated and kept (default build-bench/parse-bench)
set -u
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)
tarn=""
families="netlist rtl mixed macro"
sizes="250000 1000000"
runs=5
warmup=1
seed=1
work="$root/build-bench/parse-bench"
while [ $# -gt 0 ]; do
    case "$1" in
        --tarn) tarn=$2; shift ;;
        --families) families=$2; shift ;;
        --sizes) sizes=$2; shift ;;
        --runs) runs=$2; shift ;;
        --warmup) warmup=$2; shift ;;
        --seed) seed=$2; shift ;;
        --work) work=$2; shift ;;
        -h|--help) sed -n '2,/^set -u/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        *) echo "frontend_bench: unknown option '$1' (see --help)" >&2; exit 2 ;;
    esac
    shift
done
case "$runs" in ''|*[!0-9]*|0) echo "frontend_bench: --runs needs a positive number" >&2; exit 2 ;; esac
case "$warmup" in ''|*[!0-9]*) echo "frontend_bench: --warmup needs a number" >&2; exit 2 ;; esac

command -v yosys >/dev/null && command -v iverilog >/dev/null && [ -x /usr/bin/time ] ||
    TARN_BENCH_DEPS=1 scripts/install-deps || exit 1
if [ -z "$tarn" ]; then
    tarn="$root/build-bench/tarn"
    [ -f build-bench/build.ninja ] || cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
    cmake --build build-bench --target tarn-cli >/dev/null || exit 1
fi
[ -x "$tarn" ] || { echo "frontend_bench: no tarn binary at '$tarn'" >&2; exit 1; }
tarn=$(cd "$(dirname "$tarn")" && pwd)/$(basename "$tarn")
mkdir -p "$work"
work=$(cd "$work" && pwd)

# The design of family $1 and $2 lines, generated unless an identical one is there.
design_dir() {
    local dir="$work/$1-L$2"
    [ "$1" = mixed ] && dir="$work/L$2"
    python3 bench/gen_design.py --reuse --family "$1" --lines "$2" --seed "$seed" --out "$dir" >&2 || exit 1
    echo "$dir"
}

load=$(cut -d' ' -f1 /proc/loadavg)
results="$work/frontend-results.tsv"
log="$work/frontend-bench.log"
printf 'family\tsize\tstep\ttool\tlines\tbytes\trun\tseconds\tcpu_seconds\tpeak_kb\tuser_seconds\tsys_seconds\n' > "$results"
: > "$log"

# measure FAMILY SIZE STEP TOOL LINES BYTES DIR CMD...: one line of results per run.
measure() {
    local family=$1 size=$2 step=$3 tool=$4 lines=$5 bytes=$6 dir=$7; shift 7
    local i e u s kb
    # Times from the shell, in thousandths (GNU time gives hundredths, a few
    # per cent of a quarter-second run); the peak memory from GNU time.
    local TIMEFORMAT='%3R %3U %3S'
    for ((i = 1; i <= warmup + runs; ++i)); do
        if ! { time (cd "$dir" && /usr/bin/time -f '%M' -o "$work/frontend-memory.txt" "$@" > /dev/null 2>> "$log"); } \
            2> "$work/frontend-time.txt"; then
            echo "frontend_bench: $tool failed on $family $size (see $log)" >&2
            return 1
        fi
        ((i > warmup)) || continue  # a warm-up run: not recorded
        read -r e u s < "$work/frontend-time.txt"
        read -r kb < "$work/frontend-memory.txt"
        printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$family" "$size" "$step" "$tool" "$lines" "$bytes" \
            "$((i - warmup))" "$e" "$(awk -v u="$u" -v s="$s" 'BEGIN{printf "%.3f", u + s}')" "$kb" "$u" "$s" >> "$results"
    done
}

status=0
for family in $families; do
    for size in $sizes; do
        dir=$(design_dir "$family" "$size") || exit 1
        echo "== $family, $size lines: $dir" >&2
        read -r -a udp < <(tr '\n' ' ' < "$dir/files_udp.txt")
        read -r -a noudp < <(tr '\n' ' ' < "$dir/files_noudp.txt")
        headers=$(cd "$dir" && ls bench_*.vh)
        # shellcheck disable=SC2086
        lines=$(cd "$dir" && cat "${udp[@]}" $headers | wc -l)
        # shellcheck disable=SC2086
        bytes=$(cd "$dir" && cat "${udp[@]}" $headers | wc -c)
        # shellcheck disable=SC2086
        ylines=$(cd "$dir" && cat "${noudp[@]}" $headers | wc -l)
        measure "$family" "$size" scan tarn "$lines" "$bytes" "$dir" "$tarn" -q tokens -count -f files.f || status=1
        measure "$family" "$size" scan iverilog "$lines" "$bytes" "$dir" iverilog -E -o /dev/null -I. "${udp[@]}" ||
            status=1
        measure "$family" "$size" parse tarn "$lines" "$bytes" "$dir" "$tarn" -q compile -f parse.f || status=1
        measure "$family" "$size" parse yosys "$ylines" "$bytes" "$dir" yosys -q -p "read_verilog -defer ${noudp[*]}" ||
            status=1
    done
done

echo
echo "Front-end benchmark ($(nproc) cores, load average at start $load; $runs runs each after $warmup untimed; memory is peak RSS)"
echo
awk -F'\t' -v sizes="$sizes" '
NR == 1 { next }
{
    k = $1 SUBSEP $2 SUBSEP $3 SUBSEP $4
    if (!(k in n)) { keys[++nk] = k; fam[k] = $1; size[k] = $2; step[k] = $3; tool[k] = $4; lines[k] = $5; bytes[k] = $6 }
    t[k, ++n[k]] = $8; ut[k, n[k]] = $11; sy[k, n[k]] = $12
    if ($10 > peak[k]) peak[k] = $10
    if (!($1 in fseen)) { fseen[$1] = 1; fams[++nf] = $1 }
}
# Sorts the runs of k into s[1..n[k]] by wall ("t"), user ("u") or system ("s") time.
function sortby(k, a,   i, j, x) {
    for (i = 1; i <= n[k]; i++) s[i] = (a == "u" ? ut[k, i] : a == "s" ? sy[k, i] : t[k, i])
    for (i = 2; i <= n[k]; i++) { x = s[i]; for (j = i - 1; j >= 1 && s[j] > x; j--) s[j + 1] = s[j]; s[j + 1] = x }
}
function smed(k) { return n[k] % 2 ? s[(n[k] + 1) / 2] : (s[n[k] / 2] + s[n[k] / 2 + 1]) / 2 }
function tmin(k) { sortby(k, "t"); return s[1] }
function tmax(k) { sortby(k, "t"); return s[n[k]] }
function tmed(k) { sortby(k, "t"); return smed(k) }
function umed(k) { sortby(k, "u"); return smed(k) }
function sysmin(k) { sortby(k, "s"); return s[1] }
function sysmax(k) { sortby(k, "s"); return s[n[k]] }
function key(f, z, st, to) { return f SUBSEP z SUBSEP st SUBSEP to }
function mark(ok) { return ok ? "ok" : "MISSED" }
END {
    printf "%-8s %8s %-6s %-9s %8s %8s %8s %9s %9s %10s %8s %11s\n", "family", "lines", "step", "tool", "min s", "median", "max s", "peak MB", "MB/100k", "MB/s", "user s", "system s"
    for (i = 1; i <= nk; i++) {
        k = keys[i]
        printf "%-8s %8d %-6s %-9s %8.3f %8.3f %8.3f %9.1f %9.1f %10.1f %8.3f %5.3f-%-5.3f\n", fam[k], lines[k], step[k], tool[k], tmin(k), tmed(k),
               tmax(k), peak[k] / 1024, peak[k] / 1024 / (lines[k] / 100000), (tmed(k) > 0 ? bytes[k] / 1048576 / tmed(k) : 0),
               umed(k), sysmin(k), sysmax(k)
    }
    nz = split(sizes, zs, " ")
    print ""
    print "Against the targets (medians unless said)"
    for (fi = 1; fi <= nf; fi++) for (zi = 1; zi <= nz; zi++) {
        f = fams[fi]; z = zs[zi]
        ts = key(f, z, "scan", "tarn"); iv = key(f, z, "scan", "iverilog")
        tp = key(f, z, "parse", "tarn"); yo = key(f, z, "parse", "yosys")
        if (!(ts in n) || !(iv in n) || !(tp in n) || !(yo in n)) continue
        sr = tmed(iv) / tmed(ts); mbs = bytes[ts] / 1048576 / tmed(ts)
        pr = tmed(yo) / tmed(tp); worst = tmin(yo) / tmax(tp)
        mem = (peak[tp] / lines[tp]) / (peak[yo] / lines[yo])
        printf "  %-8s %8s  scan x%.2f iverilog -E (%s), %.0f MB/s%s   parse x%.2f yosys (%s), worst run x%.2f (%s)   memory per line x%.3f yosys (%s)\n",
               f, z, sr, mark(sr >= 2), mbs, f == "netlist" ? " (" mark(mbs >= 60) ")" : "", pr, mark(pr >= 10), worst,
               mark(worst >= 8), mem, mark(mem <= 0.125)
    }
    if (nz >= 2) {
        lo = zs[1]; hi = zs[nz]
        print ""
        printf "Time per line from %s to %s lines (x1.00 is linear; target within x1.10)\n", lo, hi
        for (fi = 1; fi <= nf; fi++) for (st = 1; st <= 2; st++) {
            f = fams[fi]; stp = st == 1 ? "scan" : "parse"
            a = key(f, lo, stp, "tarn"); b = key(f, hi, stp, "tarn")
            if (!(a in n) || !(b in n) || tmed(a) == 0) continue
            g = (tmed(b) / lines[b]) / (tmed(a) / lines[a])
            gu = umed(a) > 0 ? (umed(b) / lines[b]) / (umed(a) / lines[a]) : 0
            printf "  %-8s %-6s x%.2f (%s)   by user time x%.2f\n", f, stp, g, mark(g <= 1.1), gu
        }
    }
}' "$results"
echo
echo "raw figures: $results; tool messages: $log"
exit $status
