#!/usr/bin/env bash
# Times each converter on a generated 50 MB document of each format against
# cat copying the same file to a file, side by side in one run, and prints the
# ratios (median of several runs): at most 6 times cat, 12 times in trick
# mode (with samples/greek.tm). Then checks that the cost is linear: the
# time per MB at 64 MB at most 15 % above the time per MB at 1 MB (a cost
# per MB that falls as the document grows is no miss). That check is
# made on the processor time (user and system) that the document adds to a
# run, net of a run on a 64 KiB document of the same kind (the cost per MB
# is the growth of the cost from that document to the one measured, per MB
# it grows): the fixed cost of starting a program, creating its files and
# first running its code, and the wait for a processor on a busy machine,
# would otherwise weigh on the 1 MB figure alone. Each processor
# time is the least of five measurements, as a busy machine only adds to
# them. The wall-clock figures are printed beside it. Before each case the
# file system is synced, so that the data earlier runs left to write back
# does not weigh on it.
#
# Then WordPerfect 6 against 5.0: documents of the same content, generated
# from the same seed, their cost per MB (processor time, net of a 64 KiB
# document) side by side: at most 1.25 times.
#
# Then the documents of the shapes that leave the common path (qzgen
# shapes: dot commands or headers on every other line, only notes or
# headers, one long note) are measured the same way against a regular
# document of their format and size: at most 3 times its cost per MB.
#
# With PEERS=1 the independent WordPerfect readers wpd2text (libwpd-tools)
# and wp2latex are timed on the same WordPerfect 5.0 documents, side by side
# with perfconv; their Debian packages are installed first when missing
# (this needs root), for this comparison only.
#
# usage: bench/compare.sh [BUILD_DIR]
#   BUILD_DIR  a build of the bench preset (default build/bench):
#              cmake --preset bench && cmake --build --preset bench
# Environment: RUNS (default 5) runs per figure, SIZE_MB (default 50),
# SHAPE_MB (default 8; the long note is 32 MB), PEERS (default 0).
# Exit status 0 when every target is met, 1 when one is missed, 2 on errors.

set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../build/bench}" && pwd)
runs=${RUNS:-5}
size_mb=${SIZE_MB:-50}
shape_mb=${SHAPE_MB:-8}
peers=${PEERS:-0}
max_ratio=6
max_trick_ratio=12
max_calls_perfconv=64
max_calls_starconv=70
max_drift=15
max_shape_ratio=3
max_wp6_ratio=1.25

qzgen=$build/bench/qzgen
perfconv=$build/perfconv/perfconv
starconv=$build/starconv/starconv
for tool in "$qzgen" "$perfconv"; do
    [[ -x $tool ]] || { echo "compare.sh: $tool is missing; build the bench preset first" >&2; exit 2; }
done

trick_file=$here/../samples/greek.tm
[[ -f $trick_file ]] || { echo "compare.sh: $trick_file is missing" >&2; exit 2; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/qzcompare.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# Milliseconds taken by one run of a command whose output file is removed
# first; the converters run here, where they keep their temporary files.
elapsed() {
    local out=$1
    shift
    rm -f "$out"
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    local end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}

copy() { cat "$1" >"$2"; }

# The median of n runs: median N OUT COMMAND...
median() {
    local n=$1
    shift
    for ((i = 0; i < n; ++i)); do elapsed "$@"; done | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

# The command line of a converter case on a document, and its output file.
# case_cmd CASE DOC sets $cmd (an array) and $out.
case_cmd() {
    local doc=$2 base=${2%.*}
    case $1 in
    perfconv) out=$base.qzd; cmd=("$perfconv" "$doc" "$out") ;;
    starconv) out=$base.QZD; cmd=("$starconv" "$doc") ;;
    starconv-trick) out=$base.QZD; cmd=("$starconv" "$doc" -t:greek.tm) ;;
    wpd2text) out=$base.txt; cmd=(sh -c 'wpd2text "$1" >"$2"' wpd2text "$doc" "$out") ;;
    wp2latex) out=$base.tex; cmd=(wp2latex -i "$doc" -o "$out") ;;
    esac
}

# Converts a document once, as a check and to warm the caches: the exit
# status must be 0; the complaints written are counted.
check_run() {
    case_cmd "$1" "$2"
    rm -f "$out"
    local status=0
    "${cmd[@]}" >/dev/null 2>check.err || status=$?
    complaints=$(grep -c 'complaint' check.err || true)
    if ((status != 0)) || [[ ! -s $out ]]; then
        echo "compare.sh: $1 on $2 failed (exit status $status)" >&2
        sed 's/^/    /' check.err | head -5 >&2
        exit 2
    fi
}

# Processor milliseconds (user and system) per run, over n runs of a
# command in a row: cpu_ms N COMMAND...
cpu_ms() {
    local n=$1
    shift
    local TIMEFORMAT='%3U %3S' t
    t=$({ time (for ((i = 0; i < n; ++i)); do "$@" >/dev/null 2>&1; done); } 2>&1)
    awk -v t="$t" -v n="$n" 'BEGIN { split(t, a, " "); printf "%.3f\n", (a[1] + a[2]) * 1000 / n }'
}

# The least of five cpu_ms figures: a busy machine only ever adds to them.
cpu_least() {
    for ((k = 0; k < 5; ++k)); do cpu_ms "$@"; done | sort -g | sed -n 1p
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
per_mb() { awk -v t="$1" -v f="$2" 'BEGIN { printf "%.3f", t / (f / 1048576) }'; }
bytes() { stat -c %s "$1"; }

cases=("perfconv wp42" "perfconv wp50" "perfconv wp6")
if [[ -x $starconv ]]; then
    cases+=("starconv ws" "starconv-trick ws")
else
    echo "(starconv is not built: WordStar documents are skipped)"
fi
cp "$trick_file" greek.tm

# The processor ms per MB that a document adds to a run beyond the run on
# a 64 KiB document of its format: per_mb_cpu CASE DOC BASE RUNS.
per_mb_cpu() {
    case_cmd "$1" "$3"
    local base_cpu doc_cpu
    base_cpu=$(cpu_least $((runs * 10)) "${cmd[@]}")
    case_cmd "$1" "$2"
    doc_cpu=$(cpu_least "$4" "${cmd[@]}")
    awk -v t="$doc_cpu" -v s="$base_cpu" -v m="$(bytes "$2")" -v b="$(bytes "$3")" \
        'BEGIN { printf "%.3f", (t - s) / ((m - b) / 1048576) }'
}

model=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
echo "Machine: $(nproc) cores, ${model:-unknown CPU}"
echo "Documents: ${size_mb} MiB generated by qzgen; median of $runs runs; build $build"
echo

failed=0
printf '%-15s %-5s %10s %10s %10s %7s  %s\n' converter doc "cat ms" "conv ms" "conv MB/s" ratio \
    "target <= ${max_ratio}x, trick ${max_trick_ratio}x"
for c in "${cases[@]}"; do
    read -r tool fmt <<<"$c"
    doc=$fmt-$size_mb.$fmt
    [[ -f $doc ]] || "$qzgen" "$fmt" "$size_mb" "$doc"
    check_run "$tool" "$doc"
    sync  # what earlier runs left to write back would weigh on these
    median "$runs" copy.out copy "$doc" copy.out >/dev/null  # warm the copy too
    cat_ms=$(median "$runs" copy.out copy "$doc" copy.out)
    case_cmd "$tool" "$doc"
    conv_ms=$(median "$runs" "$out" "${cmd[@]}")
    r=$(ratio "$conv_ms" "$cat_ms")
    mbs=$(awk -v t="$conv_ms" -v f="$(bytes "$doc")" 'BEGIN { printf "%.1f", f / 1048576 / (t / 1000) }')
    verdict=ok
    limit=$max_ratio
    [[ $tool != starconv-trick ]] || limit=$max_trick_ratio
    awk -v r="$r" -v m="$limit" 'BEGIN { exit !(r <= m) }' || { verdict=MISSED; failed=1; }
    note=""
    ((complaints == 0)) || note=" ($complaints complaints)"
    printf '%-15s %-5s %10.1f %10.1f %10s %6sx  %s%s\n' "$tool" "$fmt" "$cat_ms" "$conv_ms" "$mbs" "$r" "$verdict" "$note"
    rm -f "$out" copy.out
done

echo
echo "Linear cost: time per MB at 64 MiB against 1 MiB (target: at most ${max_drift} % more)."
echo "cpu: processor ms per MB that the document adds to a run (user + system) beyond"
echo "the run on a 64 KiB document, whose cost is in the base column; wall: elapsed"
echo "ms per MB of whole runs, start-up included. The verdict is on the cpu figures."
printf '%-15s %-5s %9s %9s %10s %9s %10s %8s  %s\n' converter doc "base ms" "cpu @1" "cpu @64" "wall @1" "wall @64" drift verdict
for c in "${cases[@]}"; do
    read -r tool fmt <<<"$c"
    base=$fmt-base.$fmt small=$fmt-1.$fmt large=$fmt-64.$fmt
    [[ -f $base ]] || "$qzgen" "$fmt" 0.0625 "$base"
    [[ -f $small ]] || "$qzgen" "$fmt" 1 "$small"
    [[ -f $large ]] || "$qzgen" "$fmt" 64 "$large"
    check_run "$tool" "$base"
    check_run "$tool" "$small"
    check_run "$tool" "$large"
    sync
    case_cmd "$tool" "$base"
    base_cpu=$(cpu_least $((runs * 10)) "${cmd[@]}")
    case_cmd "$tool" "$small"
    small_cpu=$(cpu_least $((runs * 10)) "${cmd[@]}")
    small_ms=$(median $((runs * 3)) "$out" "${cmd[@]}")
    case_cmd "$tool" "$large"
    large_cpu=$(cpu_least 1 "${cmd[@]}")
    large_ms=$(median "$runs" "$out" "${cmd[@]}")
    base_mb=$(awk -v f="$(bytes "$base")" 'BEGIN { print f / 1048576 }')
    small_mb=$(awk -v f="$(bytes "$small")" 'BEGIN { print f / 1048576 }')
    large_mb=$(awk -v f="$(bytes "$large")" 'BEGIN { print f / 1048576 }')
    small_per=$(awk -v t="$small_cpu" -v s="$base_cpu" -v m="$small_mb" -v b="$base_mb" 'BEGIN { printf "%.3f", (t - s) / (m - b) }')
    large_per=$(awk -v t="$large_cpu" -v s="$base_cpu" -v m="$large_mb" -v b="$base_mb" 'BEGIN { printf "%.3f", (t - s) / (m - b) }')
    drift=$(awk -v a="$small_per" -v b="$large_per" 'BEGIN { printf "%.1f", (b - a) / a * 100 }')
    verdict=ok
    awk -v d="$drift" -v m="$max_drift" 'BEGIN { exit !(d <= m) }' || { verdict=MISSED; failed=1; }
    printf '%-15s %-5s %9.2f %9s %10s %9s %10s %7s%%  %s\n' "$tool" "$fmt" "$base_cpu" "$small_per" "$large_per" \
        "$(per_mb "$small_ms" "$(bytes "$small")")" "$(per_mb "$large_ms" "$(bytes "$large")")" "$drift" "$verdict"
    rm -f "$out" "$large"
done

echo
echo "WordPerfect 6 against 5.0 on documents of the same content (the same prose,"
echo "codes and notes): processor ms per MB as above (target: 6.x at most ${max_wp6_ratio}x 5.0)."
printf '%-5s %10s %10s %7s  %s\n' MiB "wp50" "wp6" ratio verdict
for mb in 1 "$size_mb"; do
    for fmt in wp50 wp6; do
        [[ -f $fmt-base.$fmt ]] || "$qzgen" "$fmt" 0.0625 "$fmt-base.$fmt"
        [[ -f $fmt-$mb.$fmt ]] || "$qzgen" "$fmt" "$mb" "$fmt-$mb.$fmt"
        check_run perfconv "$fmt-$mb.$fmt"
    done
    sync
    five_per=$(per_mb_cpu perfconv "wp50-$mb.wp50" wp50-base.wp50 3)
    six_per=$(per_mb_cpu perfconv "wp6-$mb.wp6" wp6-base.wp6 3)
    r=$(ratio "$six_per" "$five_per")
    verdict=ok
    awk -v r="$r" -v m="$max_wp6_ratio" 'BEGIN { exit !(r <= m) }' || { verdict=MISSED; failed=1; }
    printf '%-5s %10s %10s %6sx  %s\n' "$mb" "$five_per" "$six_per" "$r" "$verdict"
    rm -f "$out"
done

echo
echo "Shapes off the common path: processor ms per MB (as above, net of the 64 KiB"
echo "document) against a regular document of the same format and size (target <= ${max_shape_ratio}x)."
printf '%-14s %-5s %6s %10s %10s %7s  %s\n' shape doc MiB "regular" "shape" ratio verdict
while read -r name fmt what; do
    tool=perfconv
    [[ $fmt != ws ]] || tool=starconv
    [[ $tool != starconv || -x $starconv ]] || continue
    mb=$shape_mb
    [[ $name != *bignote ]] || mb=32
    base=$fmt-base.$fmt regular=$fmt-r$mb.$fmt doc=$name-$mb.$fmt
    [[ -f $base ]] || "$qzgen" "$fmt" 0.0625 "$base"
    [[ -f $regular ]] || "$qzgen" "$fmt" "$mb" "$regular"
    "$qzgen" shape "$name" "$mb" "$doc"
    check_run "$tool" "$regular"
    check_run "$tool" "$doc"
    sync
    regular_per=$(per_mb_cpu "$tool" "$regular" "$base" 3)
    shape_per=$(per_mb_cpu "$tool" "$doc" "$base" 3)
    r=$(ratio "$shape_per" "$regular_per")
    verdict=ok
    awk -v r="$r" -v m="$max_shape_ratio" 'BEGIN { exit !(r <= m) }' || { verdict=MISSED; failed=1; }
    printf '%-14s %-5s %6s %10s %10s %6sx  %s (%s)\n' "$name" "$fmt" "$mb" "$regular_per" "$shape_per" "$r" "$verdict" "$what"
    rm -f "$doc" "$regular" "$out"
done < <("$qzgen" shapes)

# The system calls of one run on a 4 KB document, start-up included, as
# strace counts them (the trace of a run is its own, not timed).
if command -v strace >/dev/null && strace -f -o /dev/null true >/dev/null 2>&1; then
    echo
    echo "System calls of a run on a 4 KB document (strace -f -c)."
    printf '%-15s %-5s %7s %7s  %s\n' converter doc calls target verdict
    for c in "perfconv wp42" "perfconv wp50" "starconv ws"; do
        read -r tool fmt <<<"$c"
        [[ $tool != starconv || -x $starconv ]] || continue
        doc=$fmt-4k.$fmt
        "$qzgen" "$fmt" 0.004 "$doc"
        check_run "$tool" "$doc"
        case_cmd "$tool" "$doc"
        rm -f "$out"
        strace -f -c -o calls.txt "${cmd[@]}" >/dev/null 2>&1
        calls=$(awk '$NF == "total" { print $4 }' calls.txt)
        limit=$max_calls_perfconv
        [[ $tool != starconv ]] || limit=$max_calls_starconv
        verdict=ok
        ((calls <= limit)) || { verdict=MISSED; failed=1; }
        printf '%-15s %-5s %7s %7s  %s\n' "$tool" "$fmt" "$calls" "<= $limit" "$verdict"
        rm -f "$out" "$doc" calls.txt
    done
else
    echo
    echo "(strace is missing or may not trace here: the system calls are not counted)"
fi

if ((peers)); then
    echo
    missing=()
    command -v wpd2text >/dev/null || missing+=(libwpd-tools)
    command -v wp2latex >/dev/null || missing+=(wp2latex)
    if ((${#missing[@]})); then
        echo "Installing ${missing[*]} for the comparison"
        { apt-get install -y "${missing[@]}" || { apt-get update && apt-get install -y "${missing[@]}"; }; } >/dev/null 2>&1 ||
            { echo "compare.sh: could not install ${missing[*]}" >&2; exit 2; }
    fi
    peer_runs=3
    # Only the 5.0 documents: a generated 4.2 document has no file prefix,
    # and neither reader takes it for WordPerfect (wpd2text writes nothing,
    # wp2latex refuses it).
    echo "Independent WordPerfect readers on the same ${size_mb} MiB documents, median of $peer_runs runs:"
    printf '%-10s %-5s %10s %10s %12s\n' reader doc "ms" "MB/s" "perfconv is"
    for fmt in wp50; do
        doc=$fmt-$size_mb.$fmt
        [[ -f $doc ]] || "$qzgen" "$fmt" "$size_mb" "$doc"
        case_cmd perfconv "$doc"
        own_ms=$(median "$peer_runs" "$out" "${cmd[@]}")
        printf '%-10s %-5s %10.1f %10.1f %12s\n' perfconv "$fmt" "$own_ms" \
            "$(awk -v t="$own_ms" -v f="$(bytes "$doc")" 'BEGIN { printf "%.1f", f / 1048576 / (t / 1000) }')" ""
        for peer in wpd2text wp2latex; do
            case_cmd "$peer" "$doc"
            peer_ms=$(median "$peer_runs" "$out" "${cmd[@]}")
            printf '%-10s %-5s %10.1f %10.1f %11sx faster\n' "$peer" "$fmt" "$peer_ms" \
                "$(awk -v t="$peer_ms" -v f="$(bytes "$doc")" 'BEGIN { printf "%.1f", f / 1048576 / (t / 1000) }')" \
                "$(ratio "$peer_ms" "$own_ms")"
            rm -f "$out"
        done
    done
fi

echo
if ((failed)); then
    echo "Some targets were missed."
    exit 1
fi
echo "All targets met."
