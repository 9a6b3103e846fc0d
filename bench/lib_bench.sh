#!/usr/bin/env bash
# Binary library benchmark: on one generated design (bench/gen_design.py),
# times
#   compile    tarn compile -f design.f              (parse and elaborate from source)
#   parse-src  tarn compile -f parse.f               (parsing alone: a two-line top)
#   store      tarn parse -root LIB -f files.f       (parse, check and store every unit)
#   load       tarn lib check -root LIB              (load every stored unit)
#   elaborate  tarn elaborate -root LIB -top bench_top
# for both placements (one file per unit, and -compact), and prints bytes
# on disk per source line, lines per second of storing and loading, and the
# two ratios the library is for: load against parse-src, elaborate against
# compile. Each step runs once untimed and then --runs times in a row (a
# store starts from an empty library each time); figures are medians, as
# single runs on a virtual machine swing with its memory (bench/README.md).
#
# Usage: bench/lib_bench.sh [--tarn PATH] [--lines N] [--seed N] [--runs N] [--work DIR]
#   defaults: build-bench/tarn (built), 1000000 lines, seed 1, 3 runs, build-bench/parse-bench
set -u
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)
tarn=""
lines=1000000
seed=1
runs=3
work="$root/build-bench/parse-bench"
while [ $# -gt 0 ]; do
    case "$1" in
        --tarn) tarn=$2; shift ;;
        --lines) lines=$2; shift ;;
        --seed) seed=$2; shift ;;
        --runs) runs=$2; shift ;;
        --work) work=$2; shift ;;
        -h|--help) sed -n '2,/^set -u/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        *) echo "lib_bench: unknown option '$1' (see --help)" >&2; exit 2 ;;
    esac
    shift
done
if [ -z "$tarn" ]; then
    tarn="$root/build-bench/tarn"
    [ -f build-bench/build.ninja ] || cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
    cmake --build build-bench --target tarn-cli >/dev/null || exit 1
fi
tarn=$(cd "$(dirname "$tarn")" && pwd)/$(basename "$tarn")
mkdir -p "$work"
work=$(cd "$work" && pwd)
dir="$work/L$lines"
python3 bench/gen_design.py --reuse --lines "$lines" --seed "$seed" --out "$dir" >&2 || exit 1
src_lines=$(cd "$dir" && xargs cat bench_defs.vh < files_udp.txt | wc -l)

case "$runs" in ''|*[!0-9]*|0) echo "lib_bench: --runs needs a positive number" >&2; exit 2 ;; esac

# seconds NAME CMD...: median CPU seconds (user + system) and wall seconds
# of $runs runs after an untimed one; $fresh, when set, is removed before
# each run (a store starts from nothing).
declare -A cpu user wall bytes
fresh=""
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
seconds() {
    local name=$1; shift
    local cpus="" users="" walls="" i u s e
    for i in $(seq 0 "$runs"); do
        [ -n "$fresh" ] && rm -rf "$fresh"
        (cd "$dir" && /usr/bin/time -f '%U %S %e' -o "$work/lib-time.txt" "$@" > "$work/lib-$name.log" 2>&1) ||
            { echo "lib_bench: $name failed (see $work/lib-$name.log)" >&2; exit 1; }
        [ "$i" = 0 ] && continue
        read -r u s e < "$work/lib-time.txt"
        cpus="$cpus $(awk -v u="$u" -v s="$s" 'BEGIN{printf "%.2f", u + s}')"
        users="$users $u"
        walls="$walls $e"
    done
    cpu[$name]=$(printf '%s\n' $cpus | median)
    user[$name]=$(printf '%s\n' $users | median)
    wall[$name]=$(printf '%s\n' $walls | median)
}

seconds compile "$tarn" -q compile -f design.f
seconds parse-src "$tarn" -q compile -f parse.f
for placement in own shared; do
    lib="$work/lib-$placement"
    flag=""; [ $placement = shared ] && flag=-compact
    fresh=$lib seconds "store-$placement" "$tarn" -q parse -root "$lib" $flag -f files.f
    seconds "load-$placement" "$tarn" -q lib check -root "$lib"
    seconds "elaborate-$placement" "$tarn" -q elaborate -root "$lib" -top bench_top
    bytes[$placement]=$(du -sb "$lib" | cut -f1)
done

echo "Binary library benchmark: $src_lines source lines ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg); medians of $runs runs after a warm-up)"
# User time beside CPU time: the system part is mostly the kernel zeroing
# fresh memory, which is where runs on a virtual machine swing.
printf '%-20s %10s %10s %10s %14s\n' step "cpu s" "user s" "wall s" "lines/cpu s"
for k in compile parse-src store-own load-own elaborate-own store-shared load-shared elaborate-shared; do
    printf '%-20s %10s %10s %10s %14s\n' "$k" "${cpu[$k]}" "${user[$k]}" "${wall[$k]}" \
        "$(awk -v l="$src_lines" -v c="${cpu[$k]}" 'BEGIN{printf "%.0f", (c > 0 ? l / c : 0)}')"
done
for placement in own shared; do
    echo "$placement: $(awk -v b="${bytes[$placement]}" -v l="$src_lines" 'BEGIN{printf "%.1f", b / l}') bytes on disk per source line;" \
        "load is $(awk -v p="${cpu[parse-src]}" -v l="${cpu[load-$placement]}" 'BEGIN{printf "%.2f", p / l}')x parsing" \
        "($(awk -v p="${user[parse-src]}" -v l="${user[load-$placement]}" 'BEGIN{printf "%.2f", p / l}')x by user time)," \
        "elaborate is $(awk -v c="${cpu[compile]}" -v e="${cpu[elaborate-$placement]}" 'BEGIN{printf "%.2f", c / e}')x compile (cpu)"
done
